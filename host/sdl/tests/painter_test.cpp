// What the painter puts on the screen, read back from a software renderer's memory.
#include "host/sdl/painter.h"

#include "art/jpeg.h"
#include "art/keys.h"
#include "art/render.h"
#include "host/headless/headless_host.h"
#include "host/label_style.h"
#include "host/sdl/picture_files.h"
#include "host/sdl/tests/table_screen.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zarnavel::sdl {
namespace {

using testing::TableScreen;
namespace fs = std::filesystem;

// Colours read from the screen are 0xRRGGBB, while those in a design are 0x00BBGGRR: a backColor
// of 0x00C0FFFF is read back as 0xFFFFC0.
constexpr uint32_t kWhiteRgb = 0xFFFFFF;

/// 0xRRGGBB of an art pixel laid on white.
uint32_t onWhite(uint32_t premultiplied) {
    // The colour already contains its alpha, so white just adds 255 - a to each channel.
    // Half-covered red, 0x80800000, gives 128 + 127 = 255 for red and 127 for the others:
    // 0xFF7F7F.
    uint32_t a = premultiplied >> 24, out = 0;
    for (int shift : {16, 8, 0}) {
        uint32_t c = ((premultiplied >> shift) & 0xFF) + (0xFF - a);
        // The cap keeps a channel that goes beyond 255 from spilling into its neighbour.
        out |= std::min<uint32_t>(c, 0xFF) << shift;
    }
    return out;
}

// Compares channel by channel, the tolerance included: 0x20C040 and 0x22C040 are near at 2 but not
// at 1. Subtracting as int lets the difference be negative.
bool near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {16, 8, 0})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

// Paints a runtime's front screen into a surface in memory, with no window, and reads the pixels
// back. A test builds a screen with show(), calls paint() and then asks at() or count(); a change
// to the screen is seen only after another paint().
class PainterTest : public ::testing::Test {
  protected:
    PainterTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())), painter_(renderer_.get(), 1024, 768),
          runtime_(clock_, audio_, pictures_, folder_.string()) {
        // The runtime is given folder_ as its root, so a picture asked for as \hako\name.jpg is
        // looked for in this folder.
        fs::create_directories(folder_ / "hako");
    }
    ~PainterTest() override { fs::remove_all(folder_); }

    TableScreen& add(std::string id, ScreenDesign design) {
        return testing::addTable(runtime_, std::move(id), std::move(design));
    }
    TableScreen& show(ScreenDesign design) {
        TableScreen& screen = add("screen", std::move(design));
        runtime_.showScreen("screen");
        return screen;
    }
    void paint() { painter_.paint(runtime_); }
    uint32_t at(int x, int y) const {
        // The pitch is the length of a row in bytes and may be more than 1024 * 4, so the row is
        // found in bytes before it is read as 32-bit pixels. The mask drops the alpha byte. The
        // point must lie on the surface.
        auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
    }
    // Counts the pixels of a rectangle near a colour. The wide default tolerance takes in the
    // softened edges of letters; 0 asks for the exact colour.
    int count(SDL_Rect r, uint32_t rgb, int tolerance = 40) const {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                n += near(at(x, y), rgb, tolerance);
        return n;
    }

    fs::path folder_ = fs::temp_directory_path() / ("painter_test_" + std::to_string(::getpid()));
    // The order of these members matters: the renderer draws into the surface and the painter
    // through the renderer, so each is built after what it uses and destroyed before it.
    SurfaceHandle surface_;
    RendererHandle renderer_;
    headless::VirtualClock clock_;
    headless::RecordingAudio audio_;
    PictureFiles pictures_;
    Painter painter_;
    Runtime runtime_;
};

TEST_F(PainterTest, StacksTheFirstRowOnTopOverTheBackgroundPicture) {
    const std::string background = art::tab(art::Rgb{0, 160, 0});
    show({.backColor = 0x00C0FFFF,
          .backgroundPicture = background,
          .backgroundWidth = 300,
          .backgroundHeight = 200,
          .controls = {
              PictureBox("Picture1", 500, 500, 50, 50, kRed),
              PictureBox("Picture2", 520, 520, 50, 50, kBlue).bordered(),
              PictureBox("Picture3", 700, 100, 20, 20, 0x0000FF00).hidden(),
          }});
    paint();
    // Picture1 covers 500 to 549 and Picture2 520 to 569 both ways, so this point lies in both,
    // while 560,560 lies in Picture2 alone.
    EXPECT_EQ(at(530, 530), 0xFF0000u) << "the first row lies on top";
    EXPECT_EQ(at(560, 560), 0x0000FFu);
    // Column 569 is the last one of Picture2, so its border lies inside the control's rectangle;
    // 568 has the fill again.
    EXPECT_EQ(at(569, 560), 0x000000u) << "a one-pixel border";
    EXPECT_EQ(at(568, 560), 0x0000FFu);
    EXPECT_EQ(at(710, 110), 0xFFFFC0u) << "a hidden control draws nothing";
    EXPECT_EQ(at(400, 300), 0xFFFFC0u) << "the window colour beyond the background picture";

    // The same picture drawn directly at its design size is what the screen is compared with.
    art::Bitmap unscaled = art::render(background, 300, 200);
    int same = 0, opaque = 0;
    // Every seventh pixel both ways, 43 * 29 = 1247 samples, is enough to show a shift or a change
    // of scale.
    for (int y = 0; y < 200; y += 7)
        for (int x = 0; x < 300; x += 7) {
            uint32_t p = unscaled.pixels[static_cast<size_t>(y) * 300 + x];
            // Pixels that are partly clear are left out: on the screen they mix with the window
            // colour, not with the white that onWhite assumes.
            if ((p >> 24) != 0xFF) continue;
            ++opaque;
            same += near(at(x, y), onWhite(p), 2);
        }
    // Without this a picture with no opaque pixels would pass the comparison below with nothing
    // compared.
    ASSERT_GT(opaque, 100);
    EXPECT_EQ(same, opaque) << "the background picture lies unscaled at the top-left corner";
}

TEST_F(PainterTest, ImagesShowTheirPictureScaledOrNothingAtAll) {
    const std::string face = art::face("あ", art::Rgb{200, 40, 40});
    TableScreen& screen = show({.backColor = kWhite,
                                .controls = {
                                    Image("Image1", 100, 100, 120, 60).pic(face),
                                    Image("Image2", 300, 100, 80, 80).bordered(),
                                    Image("Image3", 400, 100, 80, 80),
                                    PictureBox("Picture1", 300, 100, 200, 100, kBlue),
                                }});
    paint();
    // Rendered at 120 by 60, the control's size, so a picture drawn at another size and then
    // stretched would differ at its edges.
    art::Bitmap sized = art::render(face, 120, 60);
    int same = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x)
            same += near(at(100 + x, 100 + y), onWhite(sized.pixels[static_cast<size_t>(y) * 120 + x]), 2);
    // 95 of 100 pixels, 6840 of 7200, have to agree within 2 per channel.
    EXPECT_GT(same, 120 * 60 * 95 / 100) << "a design picture is drawn at its control's size";

    // Picture1 comes last in the table and so lies beneath Image2, whose inside has to stay clear
    // while its border is still drawn.
    EXPECT_EQ(at(340, 140), 0x0000FFu) << "an image without a picture shows what lies beneath";
    EXPECT_EQ(at(300, 140), 0x000000u);
    EXPECT_EQ(at(379, 179), 0x000000u);

    // 20 by 10 pixels make the 200 entries. Stretched to 80 by 80 the picture loses its
    // proportions, which shows that the control's size alone counts.
    art::Bitmap green{20, 10, std::vector<uint32_t>(200, 0xFF20C040)};
    ASSERT_TRUE(art::saveJpeg(green, (folder_ / "hako" / "midori.jpg").string()));
    screen.showPicture(screen.image("Image3"), "\\hako\\midori.jpg");
    paint();
    // The whole rectangle has to be filled; the tolerance of 12 allows for what JPEG does to the
    // colour.
    EXPECT_EQ(count({400, 100, 80, 80}, 0x20C040, 12), 80 * 80)
        << "a file picture is stretched to its control";
}

TEST_F(PainterTest, AMissingPictureFileDrawsNothingAndIsReportedOnce) {
    TableScreen& screen = show({.backColor = kWhite,
                                .controls = {
                                    Image("Image1", 100, 100, 50, 50).pic(art::closeFace()),
                                    PictureBox("Picture1", 100, 100, 50, 50, kRed),
                                }});
    // This file exists but cannot be decoded, while nai.jpg is never made, so both ways of failing
    // are tried.
    std::ofstream(folder_ / "hako" / "broken.jpg") << "not a picture";
    ::testing::internal::CaptureStderr();
    // Six requests for two files have to give two lines. The capture ends before paint(), so the
    // lines must come from showPicture itself.
    for (int i = 0; i < 3; ++i) {
        screen.showPicture(screen.image("Image1"), "\\hako\\nai.jpg");
        screen.showPicture(screen.image("Image1"), "\\hako\\broken.jpg");
    }
    std::string said = ::testing::internal::GetCapturedStderr();
    paint();
    // Picture1 lies beneath in the same rectangle, so exact red in all 2500 pixels means that
    // Image1 draws neither its old picture nor anything in its place.
    EXPECT_EQ(count({100, 100, 50, 50}, 0xFF0000, 0), 50 * 50) << "the design picture went, nothing came";
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    EXPECT_NE(said.find("nai.jpg"), std::string::npos);
    EXPECT_NE(said.find("broken.jpg"), std::string::npos);
}

TEST_F(PainterTest, LabelsShowTheirCaptionAndFollowItsChanges) {
    TableScreen& screen =
        show({.backColor = kWhite,
              .controls = {
                  Label("Label1", 100, 100, 200, 40).text("■■■").size(18).fore(kBlue).transparent(),
                  Label("Label2", 100, 300, 200, 40).text("\\100").size(18).back(0x00C0E0FF),
                  PictureBox("Picture1", 100, 100, 200, 40, 0x0000FFFF),
              }});
    paint();
    // The first rectangle is shared by Label1 and the yellow Picture1 beneath it; the second is
    // Label2's.
    SDL_Rect first{100, 100, 200, 40}, second{100, 300, 200, 40};
    EXPECT_GT(count(first, 0x0000FF), 300) << "the caption in its colour";
    EXPECT_GT(count(first, 0xFFFF00, 0), 4000) << "a transparent label shows what lies beneath";
    // A point near the bottom right corner, away from the caption, so it shows the label's back
    // colour.
    EXPECT_EQ(at(295, 335), 0xFFE0C0u) << "an opaque label fills its rectangle";
    EXPECT_GT(count(second, 0x000000), 100) << "the default fore colour is the scheme's button text, black";

    // The labels have been painted once already, so a text or colour the painter kept from then
    // would show up in the next frame.
    screen.label("Label1").setCaption("");
    screen.label("Label2").setBackColor(kWhite);
    paint();
    EXPECT_EQ(count(first, 0x0000FF), 0) << "a changed caption is laid out again";
    EXPECT_EQ(at(295, 335), kWhiteRgb);

    screen.label("Label1").setCaption("■■■");
    screen.label("Label1").move(500, 500);
    paint();
    // The old place must be free of the caption as well, not just the new one filled.
    EXPECT_EQ(count(first, 0x0000FF), 0);
    EXPECT_GT(count({500, 500, 200, 40}, 0x0000FF), 300) << "a moved label draws at its new place";
}

TEST_F(PainterTest, TheLabelsOfOneSentenceAreDrawnAtTheirOneSizeAsTheirCaptionsChange) {
    TableScreen& screen =
        show({.backColor = kWhite,
              .controls = {
                  Label("Label1", 100, 100, 200, 40).text("Good morning,").size(18).inSentence("a"),
                  Label("Label2", 300, 100, 60, 40).text("Daniel.").size(18).inSentence("a"),
              }});
    // What the test host reads as drawn, which the painter must show.
    auto drawnAsStyled = [&](const char* name) {
        // Renders the label afresh from its present style and size and compares each pixel with
        // the screen, so a painter that kept an older size of the letters fails.
        const Control& label = screen.label(name);
        const art::Bitmap b = art::renderLabel(labelStyle(label), label.rect().width, label.rect().height);
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                if (!near(at(label.rect().left + x, label.rect().top + y),
                          onWhite(b.pixels[static_cast<size_t>(y) * b.width + x]), 2))
                    return false;
        return true;
    };
    paint();
    // Daniel. does not fit 60 pixels at 18 points, and Label1, in the same sentence, has to shrink
    // with it. Were it still at 18, the growing back below would prove nothing.
    ASSERT_LT(labelStyle(screen.label("Label1")).points, 18) << "the name is too long for its label at 18";
    EXPECT_TRUE(drawnAsStyled("Label1"));
    EXPECT_TRUE(drawnAsStyled("Label2"));
    // Just Label2 changes here, yet Label1 has to be drawn anew, since its size depends on the
    // other captions of its sentence.
    screen.label("Label2").setCaption("Bo.");
    paint();
    EXPECT_EQ(labelStyle(screen.label("Label1")).points, 18);
    EXPECT_TRUE(drawnAsStyled("Label1")) << "a shorter name lets the greeting grow back";
    EXPECT_TRUE(drawnAsStyled("Label2"));
}

TEST_F(PainterTest, DotsLieUnderTheControlsUntilTheSurfaceIsCleared) {
    TableScreen& screen = show({.backColor = kWhite,
                                .controls = {
                                    PictureBox("Picture1", 396, 396, 9, 9, kBlue),
                                }});
    // 15 pixels centred on 200 reach from 193 to 207, so 207 is coloured and 208 is not.
    screen.drawDot(200, 200, 15, kRed);
    screen.drawDot(400, 400, 15, kRed);
    paint();
    EXPECT_EQ(at(200, 200), 0xFF0000u);
    EXPECT_EQ(at(207, 200), 0xFF0000u) << "15 pixels across, centred on the point";
    EXPECT_EQ(at(208, 200), kWhiteRgb);
    // At 5,5 from the centre the squared distance is 50, within 7.5 * 7.5 = 56.25; at 6,6 it is 72
    // and outside.
    EXPECT_EQ(at(205, 205), 0xFF0000u);
    EXPECT_EQ(at(206, 206), kWhiteRgb) << "a disc, not a square";
    // Picture1 covers 396 to 404 and hides the middle of the second dot; at 394 the dot looks out
    // beside it.
    EXPECT_EQ(at(400, 400), 0x0000FFu) << "beneath the controls";
    EXPECT_EQ(at(394, 400), 0xFF0000u);

    screen.drawDot(600, 200, 15, 0x0000FF00);
    paint();
    EXPECT_EQ(at(200, 200), 0xFF0000u) << "earlier dots stay when more come";
    EXPECT_EQ(at(600, 200), 0x00FF00u);

    // Cleared and drawn again between two frames, with as many dots as before.
    screen.clearSurface();
    // Three dots were on the surface before and three come now, so the number of dots alone cannot
    // tell the painter that the old ones are gone.
    for (int x : {100, 120, 140})
        screen.drawDot(x, 600, 9, kBlack);
    paint();
    EXPECT_EQ(at(200, 200), kWhiteRgb);
    EXPECT_EQ(at(600, 200), kWhiteRgb);
    EXPECT_EQ(at(120, 600), 0x000000u);

    // Clearing with nothing drawn afterwards has to reach the screen too.
    screen.clearSurface();
    paint();
    EXPECT_EQ(at(120, 600), kWhiteRgb);

    // Cleared and drawn again ending on the very dot that ended the last frame.
    screen.drawDot(300, 300, 15, kRed);
    screen.drawDot(500, 500, 15, kRed);
    paint();
    screen.clearSurface();
    screen.drawDot(700, 300, 15, kBlue);
    // The list again has two dots and ends on the same one as in the last frame, so neither its
    // length nor its last entry gives the wipe away. Only the dot at 300,300 shows whether the old
    // surface was kept.
    screen.drawDot(500, 500, 15, kRed);
    paint();
    EXPECT_EQ(at(300, 300), kWhiteRgb) << "a dot from before the wipe";
    EXPECT_EQ(at(700, 300), 0x0000FFu);
    EXPECT_EQ(at(500, 500), 0xFF0000u);
}

TEST_F(PainterTest, AFileBackgroundLiesUnscaledAndTakesTheDotsWithTheOldOne) {
    const std::string design = art::tab(art::Rgb{0, 160, 0});
    TableScreen& screen = show({.backColor = 0x00C0FFFF,
                                .backgroundPicture = design,
                                .backgroundWidth = 1024,
                                .backgroundHeight = 767,
                                .controls = {PictureBox("Picture1", 900, 700, 20, 20, kRed)}});
    art::Bitmap grey{200, 100, std::vector<uint32_t>(200 * 100, 0xFF808080)};
    ASSERT_TRUE(art::saveJpeg(grey, (folder_ / "hako" / "grey.jpg").string()));
    // Drawn while the design's background is up, and so expected to vanish with it.
    screen.drawDot(50, 50, 15, kBlue);
    paint();
    EXPECT_EQ(at(50, 50), 0x0000FFu);

    screen.showBackground("\\hako\\grey.jpg");
    paint();
    // The rectangle includes 50,50, so all 20000 pixels being grey also means that the blue dot
    // has gone.
    EXPECT_EQ(count({0, 0, 200, 100}, 0x808080, 4), 200 * 100) << "at its own size from the top-left";
    // The file covers columns 0 to 199 and rows 0 to 99, so 200,50 and 100,100 are the first
    // points beyond it.
    EXPECT_EQ(at(200, 50), 0xFFFFC0u) << "the window colour beyond it";
    EXPECT_EQ(at(100, 100), 0xFFFFC0u);
    EXPECT_EQ(at(910, 710), 0xFF0000u) << "under the controls";

    screen.drawDot(150, 50, 15, kBlue);
    paint();
    EXPECT_EQ(at(150, 50), 0x0000FFu) << "dots lie on the file";

    screen.showBackground("\\hako\\nai.jpg");
    paint();
    // The rectangle takes in the grey picture and the dot at 150,50; both have to go, and the
    // design's own background must not come back.
    EXPECT_EQ(count({0, 0, 300, 200}, 0xFFFFC0, 0), 300 * 200) << "a missing file leaves the window colour";
}

TEST_F(PainterTest, OnlyTheFrontScreenIsDrawn) {
    add("under", {.backColor = kWhite, .controls = {PictureBox("Picture1", 0, 0, 100, 100, kRed)}});
    // The point tested is free of this screen's controls, and the other screen has its red box
    // there, so red would mean that the lower screen shines through.
    add("over", {.backColor = 0x00E0E0E0, .controls = {Label("Label1", 200, 0, 100, 100).transparent()}});
    runtime_.showScreen("under");
    runtime_.showScreen("over");
    paint();
    EXPECT_EQ(at(50, 50), 0xE0E0E0u);
    // Closing the front screen brings the one under it back without another showScreen.
    runtime_.closeScreen(*runtime_.find("over"));
    paint();
    EXPECT_EQ(at(50, 50), 0xFF0000u);
}

} // namespace
} // namespace zarnavel::sdl

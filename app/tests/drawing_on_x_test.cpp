// The drawing pads in the real program on Xvfb: drags leave discs of the ink on the window, a swatch
// changes the ink, the reset and a template change wipe the drawing.
#include "app/tests/course_on_x.h"
#include "art/drawing_keys.h"
#include "art/render.h"

#include <cstdlib>

namespace zarnavel::e2e {
namespace {

using test_support::Point;

constexpr uint32_t kBlackRgb = 0x000000, kBlueRgb = 0x0000FF;

/// A horizontal stroke from x0 to x1 at y, one move every 4 pixels.
std::vector<Point> strokeAlong(int x0, int x1, int y) {
    std::vector<Point> points;
    for (int x = x0; x <= x1; x += 4)
        points.push_back({x, y});
    return points;
}

/// Whether the band of 15-pixel discs along such a stroke is solid in `rgb` and ends at the discs' edge.
bool showsBand(const Screenshot& shot, int x0, int x1, int y, uint32_t rgb) {
    const int width = x1 - x0 + 1;
    return shot.count(x0, y - 5, width, 11, rgb, 8) == width * 11 &&
           shot.count(x0, y - 9, width, 1, rgb, 8) == 0 && shot.count(x0, y + 9, width, 1, rgb, 8) == 0;
}

bool bandGone(const Screenshot& shot, int x0, int x1, int y, uint32_t rgb) {
    return shot.count(x0 - 8, y - 8, x1 - x0 + 17, 17, rgb, 30) == 0;
}

/// Of the outline's pixels in `picture`, the share that the screen shows alike; over the letter's space,
/// where no control lies.
double outlineAgreement(const Screenshot& shot, const art::Bitmap& picture) {
    int outline = 0, alike = 0;
    for (int y = 10; y < 680; y += 2)
        for (int x = 160; x < 860; x += 2) {
            uint32_t want = picture.pixels[static_cast<size_t>(y) * picture.width + x] & 0xFFFFFF;
            if ((want >> 16) > 200) continue; // white or nearly: not the outline
            ++outline;
            uint32_t got = shot.at(x, y);
            bool near = true;
            for (int shift : {16, 8, 0})
                near = near && std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) <= 48;
            alike += near;
        }
    return outline == 0 ? 0.0 : double(alike) / outline;
}

TEST_F(OnXTest, DragsDrawInTheInkAndTheResetAndATemplateChangeWipeTheDrawing) {
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(waitFor(showsTopBar, milliseconds(30'000))) << said();
    ASSERT_TRUE(clickIn(168, 648, 129, 49)); // スタート
    ASSERT_TRUE(waitFor(showsTitle, milliseconds(20'000))) << said();

    // word1, then おえかき (Image7).
    ASSERT_TRUE(clickIn(136, 384, 249, 65));
    ASSERT_TRUE(
        waitFor([](const Screenshot& s) { return showsMenuFrame(s, 0x285ADC); }, milliseconds(20'000)));
    ASSERT_TRUE(clickIn(392, 624, 265, 65));
    auto pad = waitFor([](const Screenshot& s) { return s.count(49, 697, 55, 55, 0xFF0000, 2) == 55 * 55; },
                       milliseconds(20'000));
    ASSERT_TRUE(pad) << "おえかき never showed its red swatch; the program said:\n" << said();
    EXPECT_EQ(pad->count(48, 696, 57, 1, 0x000000, 2), 57) << "the swatch's frame";
    EXPECT_EQ(pad->count(696, 696, 57, 1, 0x000000, 2), 57) << "the white swatch shows by its frame";

    ASSERT_TRUE(test_support::drag(display(), strokeAlong(300, 500, 400)));
    auto black = waitFor([](const Screenshot& s) { return showsBand(s, 300, 500, 400, kBlackRgb); },
                         milliseconds(10'000));
    ASSERT_TRUE(black) << "no band of black discs";
    keep(*black, "drawing-black");

    ASSERT_TRUE(clickIn(192, 696, 57, 57)); // the blue swatch, Picture10
    ASSERT_TRUE(test_support::drag(display(), strokeAlong(300, 500, 500)));
    auto blue = waitFor([](const Screenshot& s) { return showsBand(s, 300, 500, 500, kBlueRgb); },
                        milliseconds(10'000));
    ASSERT_TRUE(blue) << "the next drag is not in the swatch's ink";
    EXPECT_TRUE(showsBand(*blue, 300, 500, 400, kBlackRgb)) << "earlier discs keep their ink";
    keep(*blue, "drawing-blue");

    ASSERT_TRUE(clickIn(64, 8, 129, 49)); // リセット
    EXPECT_TRUE(
        waitFor([](const Screenshot& s) { return s.count(280, 380, 240, 140, 0xFFFFFF, 0) == 240 * 140; },
                milliseconds(10'000)))
        << "the reset left dots on the surface";

    // Back to the title, then アルファベット and its おおもじかく (Image10).
    ASSERT_TRUE(clickIn(944, 8, 65, 65));
    ASSERT_TRUE(
        waitFor([](const Screenshot& s) { return showsMenuFrame(s, 0x285ADC); }, milliseconds(20'000)));
    ASSERT_TRUE(clickIn(944, 8, 65, 65));
    ASSERT_TRUE(waitFor(showsTitle, milliseconds(20'000)));
    ASSERT_TRUE(clickIn(136, 280, 249, 65));
    ASSERT_TRUE(
        waitFor([](const Screenshot& s) { return showsMenuFrame(s, 0xE62828); }, milliseconds(20'000)));
    ASSERT_TRUE(clickIn(120, 496, 321, 65));
    const art::Bitmap a = art::render(art::letterTemplate("A"), 1024, 767);
    const art::Bitmap b = art::render(art::letterTemplate("B"), 1024, 767);
    auto letterA =
        waitFor([&a](const Screenshot& s) { return outlineAgreement(s, a) > 0.97; }, milliseconds(20'000));
    ASSERT_TRUE(letterA) << "the pad never showed the outline of A; the program said:\n" << said();

    ASSERT_TRUE(test_support::drag(display(), strokeAlong(300, 700, 300)));
    auto traced = waitFor([](const Screenshot& s) { return showsBand(s, 300, 700, 300, kBlackRgb); },
                          milliseconds(10'000));
    ASSERT_TRUE(traced) << "no discs over the template";
    keep(*traced, "letter-pad");

    ASSERT_TRUE(clickIn(872, 568, 129, 73)); // つぎ
    auto letterB = waitFor(
        [&b](const Screenshot& s) {
            return outlineAgreement(s, b) > 0.9 && bandGone(s, 300, 700, 300, kBlackRgb);
        },
        milliseconds(20'000));
    ASSERT_TRUE(letterB) << "Next did not show template 2 without the dots; the program said:\n" << said();
    EXPECT_LT(outlineAgreement(*letterB, a), 0.8) << "the A is gone";
    keep(*letterB, "letter-pad-next");
}

} // namespace
} // namespace zarnavel::e2e

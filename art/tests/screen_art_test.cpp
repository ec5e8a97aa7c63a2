// Whole screens as one picture: layers drawn as the desktop host draws them, the screen scaled into the
// picture.
#include "art/keys.h"
#include "art/render.h"
#include "art/screen_keys.h"
#include "pixels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

namespace art {
namespace {

using testing::at;

constexpr Rgb kRed{255, 0, 0};

TEST(ScreenArt, ADesignPictureShowsWhatLiesUnderItAndAFileLiesOnWhiteAsThePackSavesIt) {
    const std::string hand = handCursor();
    ASSERT_EQ(at(render(hand, 64, 64), 0, 0).a, 0) << "the hand's corner is transparent";
    const std::string key = ScreenKey({255, 255, 255}, {255, 255, 255})
                                .fill({0, 0, kScreenWidth, kScreenHeight}, kRed)
                                .picture({0, 0, 64, 64}, hand)
                                .file({100, 0, 64, 64}, hand, 32, 32)
                                .str();
    const Bitmap screen = render(key, kScreenWidth, kScreenHeight);
    const testing::Pixel underDesign = at(screen, 0, 0), underFile = at(screen, 100, 0);
    EXPECT_EQ(underDesign.r, 255);
    EXPECT_EQ(underDesign.g, 0);
    EXPECT_EQ(underFile.g, 255);
    EXPECT_EQ(underFile.b, 255);
    const testing::Pixel beyond = at(screen, 164, 0);
    EXPECT_EQ(beyond.g, 0) << "the file is stretched to its place and no further";
}

TEST(ScreenArt, AnOutlineFramesTheInsideOfItsPlace) {
    const Bitmap screen =
        render(ScreenKey({255, 255, 255}, {255, 255, 255}).outline({10, 20, 30, 40}).str(), 1024, 768);
    for (auto [x, y] : {std::pair{10, 20}, {39, 20}, {10, 59}, {39, 59}, {25, 20}})
        EXPECT_EQ(at(screen, x, y).r, 0) << x << ", " << y;
    for (auto [x, y] : {std::pair{9, 20}, {40, 30}, {25, 60}, {25, 40}})
        EXPECT_EQ(at(screen, x, y).r, 255) << x << ", " << y;
}

// How strongly lettering stands out of its ground: the mean distance in luminance of its 25 strongest pixels
// from the picture's median, its strokes. A picture drawn large and shrunk greys thin strokes.
double strokeContrast(const Bitmap& b, int left, int top, int width, int height) {
    std::vector<double> luminance;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const testing::Pixel p = at(b, x, y);
            luminance.push_back(0.3 * p.r + 0.59 * p.g + 0.11 * p.b);
        }
    std::vector<double> sorted = luminance;
    std::ranges::nth_element(sorted, sorted.begin() + sorted.size() / 2);
    const double ground = sorted[sorted.size() / 2];
    for (double& l : luminance)
        l = std::abs(l - ground);
    std::ranges::sort(luminance, std::greater<>());
    return std::accumulate(luminance.begin(), luminance.begin() + 25, 0.0) / 25;
}

// 705 by 481, the page begins the screen 32 pixels from its left and draws it at about 0.63.
Bitmap pageOf(const std::function<void(ScreenKey&)>& layers) {
    ScreenKey key({255, 255, 255}, {255, 255, 255});
    layers(key);
    return render(key.str(), 705, 481);
}

TEST(ScreenArt, LettersSmallButtonsAndLabelsOnAPageAsClearlyAsDrawnAtThatSize) {
    // Buttons of 89 by 49 at the screen's top left: about 56 by 31 on the page, laid out as on the screen.
    for (std::string_view text : {"～ではない", "～ですか", "かわない", "キャンディー"}) {
        const std::string face = button(text, Rgb{30, 90, 220});
        const Bitmap page = pageOf([&](ScreenKey& k) { k.picture({0, 0, 89, 49}, face); });
        const Placement small{56, 31, 0, 0, 481.0 / 768, 481.0 / 768};
        const double atItsSize = strokeContrast(render(face, 89, 49, small), 4, 4, 48, 23);
        EXPECT_GE(strokeContrast(page, 32 + 4, 4, 48, 23), atItsSize - 8) << text;
    }
    // The builders' progress labels, 57 by 17: about 36 by 11.
    const LabelStyle label{.caption = "No.1", .points = 11.25};
    const Bitmap page = pageOf([&](ScreenKey& k) { k.label({0, 0, 57, 17}, label); });
    LabelStyle small = label;
    small.points *= 481.0 / 768;
    EXPECT_GE(strokeContrast(page, 32, 0, 36, 11),
              strokeContrast(renderLabel(small, 36, 11), 0, 0, 36, 11) - 8);
}

// A label that the page's scale would letter below 11 px stands that tall there, as far as its height holds
// the ink, condensed sideways to stay inside its box; on the screen, and where it reads already, it is drawn
// as it was.
TEST(ScreenArt, LettersASmallLabelOnAPageReadablyInsideItsBoxAndTheScreenAsBefore) {
    struct Case {
        LabelStyle style;
        int width, height;
    };
    const Case cases[] = {
        {{.caption = "No.10", .points = 11.25}, 49, 17},
        {{.caption = "No.15", .points = 11.25, .align = LabelStyle::Align::Right}, 36, 17},
        {{.caption = "（さいごにつくとき）", .points = 12, .align = LabelStyle::Align::Center}, 137, 17},
    };
    constexpr int left = 300, top = 200;
    constexpr double scale = 481.0 / 768;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style.caption);
        const std::string key =
            ScreenKey({255, 255, 255}, {255, 255, 255}).label({left, top, c.width, c.height}, c.style).str();
        std::string written;
        for (const WrittenLine& line : writtenLines(key, 705, 481)) {
            EXPECT_GE(line.pixels, 11);
            written += line.text;
        }
        EXPECT_EQ(written, c.style.caption);
        const testing::Extent ink = testing::inkExtent(render(key, 705, 481));
        EXPECT_GE(ink.left, std::floor(32 + left * scale));
        EXPECT_LE(ink.right, std::ceil(32 + (left + c.width) * scale));
        EXPECT_GE(ink.top, std::floor(top * scale));
        EXPECT_LE(ink.bottom, std::ceil((top + c.height) * scale));
        // On the screen itself: the label's own picture, at its own size.
        const Bitmap screen = render(key, kScreenWidth, kScreenHeight);
        const Bitmap own = renderLabel(c.style, c.width, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(screen.pixels[static_cast<size_t>(top + y) * kScreenWidth + left + x],
                          own.pixels[static_cast<size_t>(y) * c.width + x]);
    }
    const LabelStyle large{.caption = "Good morning,", .points = 36};
    for (const WrittenLine& line : writtenLines(
             ScreenKey({255, 255, 255}, {255, 255, 255}).label({0, 0, 400, 65}, large).str(), 705, 481))
        EXPECT_NEAR(line.pixels, 48 * scale, 0.01) << "a label that reads already keeps its size";
}

} // namespace
} // namespace art

// Whole screens as one picture: layers drawn as the desktop host draws them, the screen scaled into the
// picture.
#include "art/keys.h"
#include "art/render.h"
#include "art/screen_keys.h"
#include "pixels.h"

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

} // namespace
} // namespace art

/*
 * Saves small bitmaps as JPEG files, loads them back and checks size and colour, then checks that
 * bad input and bad paths are reported by the return value. Colours are compared with margins
 * because JPEG loses detail. Pixels are 32-bit words with alpha in the top byte, then red, green
 * and blue.
 */
#include "art/jpeg.h"
#include "art/render.h"
#include "pixels.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace art {
namespace {

namespace fs = std::filesystem;

class JpegFiles : public ::testing::Test {
  protected:
    // The process id keeps test programs running at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("art-jpeg-" + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(JpegFiles, ASavedPictureLoadsAtItsSizeWithItsColours) {
    Bitmap b{40, 20, std::vector<uint32_t>(800, 0xffff0000u)};
    for (int x = 20; x < 40; ++x)
        for (int y = 0; y < 20; ++y)
            b.pixels[y * 40 + x] = 0xff0000ffu;
    std::string path = (dir / "two.jpg").string();
    ASSERT_TRUE(saveJpeg(b, path));
    std::optional<Bitmap> back = loadJpeg(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 40);
    EXPECT_EQ(back->height, 20);
    // Both samples lie 15 pixels or more from the colour change at x 20, where compression blurs
    // the two together.
    testing::Pixel left = testing::at(*back, 5, 10), right = testing::at(*back, 35, 10);
    EXPECT_GT(left.r, 220);
    EXPECT_LT(left.b, 40);
    EXPECT_GT(right.b, 220);
    EXPECT_LT(right.r, 40);
}

TEST_F(JpegFiles, TransparencyIsSavedAsWhite) {
    // These words are clear black, so dropping the alpha would save black and not white.
    Bitmap b{8, 8, std::vector<uint32_t>(64, 0u)};
    std::string path = (dir / "clear.jpg").string();
    ASSERT_TRUE(saveJpeg(b, path));
    testing::Pixel p = testing::at(*loadJpeg(path), 4, 4);
    EXPECT_GT(p.r + p.g + p.b, 3 * 245);
}

TEST_F(JpegFiles, MissingOrBrokenFilesAndUnwritablePathsFailQuietly) {
    EXPECT_FALSE(loadJpeg((dir / "missing.jpg").string()));
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is loaded.
    std::ofstream((dir / "text.jpg").string()) << "not a picture";
    EXPECT_FALSE(loadJpeg((dir / "text.jpg").string()));
    EXPECT_FALSE(saveJpeg(render("close", 10, 10), (dir / "no" / "such" / "dir.jpg").string()));
    EXPECT_FALSE(saveJpeg(Bitmap{}, (dir / "empty.jpg").string()));
}

} // namespace
} // namespace art

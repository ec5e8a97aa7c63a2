// The hill race's pictures: the hill's ground follows the points it is given, and the runner's four poses
// read apart: upside down when fallen, its limbs swapped between the two running poses, arms up at the goal.
#include "art/hill_race_keys.h"
#include "art/render.h"
#include "pixels.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace art {
namespace {

using testing::at;

bool isGrass(const Bitmap& b, int x, int y) {
    testing::Pixel p = at(b, x, y);
    return p.g > p.b + 20 && p.g > p.r;
}

bool isSky(const Bitmap& b, int x, int y) {
    testing::Pixel p = at(b, x, y);
    return p.b > p.r + 20 && p.b >= p.g;
}

TEST(HillRaceArt, TheHillsGroundRunsThroughItsPointsUnderASky) {
    const std::vector<HillPoint> low{{100, 180}, {300, 150}, {500, 100}};
    const std::vector<HillPoint> high{{100, 120}, {300, 90}, {500, 60}};
    const Bitmap a = render(hill(600, 200, low, {540, 10, 50, 30}), 600, 200);
    const Bitmap b = render(hill(600, 200, high, {540, 10, 50, 30}), 600, 200);
    for (const std::vector<HillPoint>* ground : {&low, &high})
        for (HillPoint p : *ground) {
            const Bitmap& picture = ground == &low ? a : b;
            SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
            EXPECT_TRUE(isGrass(picture, p.x + 20, p.y + 12)) << "grass just under the ground line";
            EXPECT_TRUE(isSky(picture, p.x + 20, p.y - 25)) << "sky just over it";
        }
    EXPECT_EQ(a.pixels, render(hill(600, 200, low, {540, 10, 50, 30}), 600, 200).pixels)
        << "the same every time";
    // The goal board is white inside its red frame.
    testing::Pixel board = at(a, 565, 25);
    EXPECT_GT(board.r + board.g + board.b, 3 * 240);
}

TEST(HillRaceArt, TheRunnersPosesReadApart) {
    constexpr int kSize = 100;
    auto pose = [](RunnerPose p) { return render(runner(p), kSize, kSize); };
    const Bitmap fallen = pose(RunnerPose::Fallen), first = pose(RunnerPose::RunFirst),
                 second = pose(RunnerPose::RunSecond), jump = pose(RunnerPose::Jump);
    auto differing = [](const Bitmap& x, const Bitmap& y) {
        int n = 0;
        for (size_t i = 0; i < x.pixels.size(); ++i)
            n += (x.pixels[i] >> 24) / 128 != (y.pixels[i] >> 24) / 128;
        return n;
    };
    EXPECT_GT(differing(first, second), kSize * kSize / 25) << "the two running poses alternate visibly";
    // The brown hair: at the top of every pose but the fallen one, where it is at the bottom.
    auto hair = [](const Bitmap& b) {
        std::array<int, 2> thirds{}; // the top and the bottom third
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) {
                testing::Pixel p = at(b, x, y);
                if (p.a < 200 || p.r < 70 || p.r > 120 || p.g > 75 || p.b > 50) continue;
                if (y < b.height / 3) ++thirds[0];
                if (y >= 2 * b.height / 3) ++thirds[1];
            }
        return thirds;
    };
    for (const Bitmap* standing : {&first, &second, &jump})
        EXPECT_GT(hair(*standing)[0], 60);
    EXPECT_GT(hair(fallen)[1], 60);
    EXPECT_EQ(hair(fallen)[0], 0) << "upside down";
    // Arms raised: something drawn in the top rows beside the head, which the running poses do not reach.
    auto topCorners = [](const Bitmap& b) {
        int n = 0;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < b.width; ++x)
                n += (x < 34 || x > 68) && (at(b, x, y).a > 128);
        return n;
    };
    EXPECT_GT(topCorners(jump), 20);
    EXPECT_EQ(topCorners(first), 0);
    EXPECT_EQ(at(first, 2, 2).a, 0) << "clear around the child, so the hill shows through";
}

} // namespace
} // namespace art

// The drawing pads' pictures: a hollow light-cyan letter clear of the pads' buttons, and the eraser.
#include "art/drawing_keys.h"
#include "art/render.h"
#include "pixels.h"

#include <gtest/gtest.h>

namespace art {
namespace {

using testing::at;
using testing::inkExtent;

TEST(LetterTemplate, AHollowLightCyanLetterLargeBetweenTheButtonsAndAboveTheSwatches) {
    for (const char* letter : {"A", "W", "M", "I", "a", "g", "j", "q", "m"}) {
        SCOPED_TRACE(letter);
        Bitmap b = render(letterTemplate(letter), 1024, 767);
        testing::Extent ink = inkExtent(b);
        // The side buttons end at x 145 and start at 872; the swatch row starts at y 696.
        EXPECT_GT(ink.left, 150);
        EXPECT_LT(ink.right, 866);
        EXPECT_GT(ink.top, 4);
        EXPECT_LT(ink.bottom, 690);
        EXPECT_GT(ink.bottom - ink.top, 330) << "large enough to trace";
        int cyan = 0, dark = 0;
        for (int y = 0; y < b.height; y += 3)
            for (int x = 0; x < b.width; x += 3) {
                testing::Pixel p = at(b, x, y);
                if (p.b > 200 && p.g > 170 && p.r < 170) ++cyan;
                if (p.r < 100 && p.g < 100) ++dark;
            }
        EXPECT_GT(cyan, 300) << "a thick outline";
        EXPECT_EQ(dark, 0) << "nothing but the light outline on white";
        // Hollow: even a plain bar's outline leaves its inside white.
        EXPECT_LT(ink.count, (ink.right - ink.left) * (ink.bottom - ink.top) / 2);
    }
}

TEST(LetterTemplate, TheSameLetterDrawsTheSameEveryTimeAndLettersDiffer) {
    EXPECT_EQ(render(letterTemplate("B"), 256, 192).pixels, render(letterTemplate("B"), 256, 192).pixels);
    EXPECT_NE(render(letterTemplate("B"), 256, 192).pixels, render(letterTemplate("b"), 256, 192).pixels);
}

TEST(Eraser, FillsMostOfItsButton) {
    Bitmap b = render(eraser(), 49, 49);
    testing::Extent ink = inkExtent(b);
    EXPECT_GT(ink.count, 49 * 49 / 6);
    EXPECT_GT(ink.right - ink.left, 35);
}

} // namespace
} // namespace art

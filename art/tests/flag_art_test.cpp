// The flag pictures: each flag is where the key says, and a cast member among things stands at its spot.
#include "art/cast_keys.h"
#include "art/flag_keys.h"
#include "art/render.h"
#include "pixels.h"

#include <gtest/gtest.h>

namespace art {
namespace {

/// The mean height of the flag-red pixels, or -1 when there are none.
double redHeight(const Bitmap& b) {
    // Rows count downwards, so a smaller result means a higher flag.
    double sum = 0;
    int count = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            testing::Pixel p = testing::at(b, x, y);
            if (p.r > 190 && p.g < 80 && p.b < 80) {
                sum += y;
                ++count;
            }
        }
    // No real mean is negative, so -1 marks a picture without red. A caller that tests for a high
    // flag must rule it out first, since it compares as higher than any row.
    return count ? sum / count : -1;
}

TEST(FlagArt, TheRedFlagIsHighWhenUpAndLowWhenDown) {
    // Both positions of the white flag are tried, so the red flag's height must not depend on it.
    for (bool whiteUp : {false, true}) {
        double up = redHeight(render(flagBoy(true, whiteUp), 200, 200));
        double down = redHeight(render(flagBoy(false, whiteUp), 200, 200));
        // Without this stop, a missing red flag would give -1 and pass as a very high one.
        ASSERT_GT(up, 0);
        EXPECT_LT(up, 70) << "in the top third";
        EXPECT_GT(down, 130) << "in the bottom third";
    }
    EXPECT_LT(redHeight(render(flagSwung(FlagColour::Red, true), 200, 200)),
              redHeight(render(flagSwung(FlagColour::Red, false), 200, 200)));
    EXPECT_EQ(redHeight(render(flagHeld(FlagColour::White, true), 200, 200)), -1) << "no red on a white flag";
    EXPECT_NE(render(flagBoy(false, true), 120, 120).pixels, render(flagBoy(false, false), 120, 120).pixels)
        << "the white flag shows too";
}

TEST(FlagArt, ACastMemberAmongThingsStandsAtItsSpot) {
    // Spot 25 of 100 is pixel 50 of 200, and spot 75 is pixel 150; the bounds allow 20 pixels
    // either way.
    Bitmap left = render(castAmong(2, Mood::Closed, {25, 50, 40}, ""), 200, 200);
    Bitmap right = render(castAmong(2, Mood::Closed, {75, 50, 40}, ""), 200, 200);
    EXPECT_LT(testing::inkExtent(left).centreX(), 70);
    EXPECT_GT(testing::inkExtent(right).centreX(), 130);
    Bitmap withFlag = render(castAmong(2, Mood::Closed, {25, 50, 40}, "🇯🇵 75 50 30"), 200, 200);
    // The flag's square reaches x 180, while the figure's ends at 90.
    EXPECT_GT(testing::inkExtent(withFlag).right, testing::inkExtent(left).right + 40)
        << "the parts beside it";
}

} // namespace
} // namespace art

// The shop's clerk: a cook of his own, whose mouth opens, under a tall white hat.
#include "art/keys.h"
#include "art/render.h"
#include "art/shop_keys.h"
#include "pixels.h"

#include <gtest/gtest.h>

namespace art {
namespace {

TEST(ShopArt, TheClerkTalksAndIsNoneOfTheCast) {
    const Bitmap closed = render(cook(Mood::Closed), 200, 200), open = render(cook(Mood::Open), 200, 200);
    EXPECT_NE(closed.pixels, open.pixels);
    EXPECT_EQ(cook(Mood::Puzzled), cook(Mood::Closed));
    for (int n = 1; n <= 5; ++n)
        EXPECT_NE(closed.pixels, render(character(n, Mood::Closed), 200, 200).pixels) << n;
    // Only the mouth differs: the face's lower middle.
    int changed = 0, changedOutside = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            if (closed.pixels[static_cast<size_t>(y) * 200 + x] ==
                open.pixels[static_cast<size_t>(y) * 200 + x])
                continue;
            ++changed;
            changedOutside += x < 60 || x > 140 || y < 80 || y > 160;
        }
    EXPECT_GT(changed, 100);
    EXPECT_EQ(changedOutside, 0);
    // The hat: the top middle is white linen, with ink only at its outline.
    testing::Extent top = testing::inkExtent(closed, 0, 20);
    EXPECT_LT(top.count, 200 * 21 / 10);
}

} // namespace
} // namespace art

// The shop's clerk: a cook of his own, whose mouth opens, under a tall white hat, at the right of his
// picture.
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
    // Only the mouth differs: the lower middle of his face, which is right of the picture's middle.
    int changed = 0, changedOutside = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            if (closed.pixels[static_cast<size_t>(y) * 200 + x] ==
                open.pixels[static_cast<size_t>(y) * 200 + x])
                continue;
            ++changed;
            changedOutside += x < 110 || x > 180 || y < 90 || y > 140;
        }
    EXPECT_GT(changed, 100);
    EXPECT_EQ(changedOutside, 0);
    // The hat's crown, above the card: white linen, with ink only at its outline.
    testing::Extent crown = testing::inkExtent(closed, 22, 40);
    EXPECT_GT(crown.left, 100);
    EXPECT_LT(crown.count, 200 * 19 / 10);
}

} // namespace
} // namespace art

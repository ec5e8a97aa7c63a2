// Arrangements: each part drawn where its numbers put it, in a square that keeps its proportions.
#include "art/arrangement_keys.h"
#include "art/keys.h"
#include "art/render.h"
#include "pixels.h"

#include <gtest/gtest.h>

namespace art {
namespace {

using testing::at;
using testing::inkExtent;

// Allows each channel to be off by up to 7, which absorbs rounding and slight blending. Alpha is
// not compared.
bool isColour(const Bitmap& b, int x, int y, Rgb c) {
    testing::Pixel p = at(b, x, y);
    return std::abs(p.r - c.r) < 8 && std::abs(p.g - c.g) < 8 && std::abs(p.b - c.b) < 8;
}

TEST(Arrangement, AnEmojiStandsWhereItsNumbersPutIt) {
    // Places are in hundredths of the square: centre 20, 20 and size 30. At 200 pixels a unit is 2
    // pixels, so the emoji's square runs from 10 to 70, and the bounds 8 and 72 leave two pixels
    // for soft edges.
    testing::Extent corner = inkExtent(render(arrangement("🐱 20 20 30"), 200, 200));
    EXPECT_GT(corner.count, 1000);
    EXPECT_GE(corner.left, 8);
    EXPECT_LE(corner.right, 72);
    EXPECT_GE(corner.top, 8);
    EXPECT_LE(corner.bottom, 72);
    testing::Extent whole = inkExtent(render(arrangement("🐱"), 200, 200));
    EXPECT_GT(whole.right - whole.left, 150) << "without a place it fills the square";
}

TEST(Arrangement, ACastMemberIsTheSameFigureAsOnItsOwnPicture) {
    // Filling the square, the part is the figure's own picture; placed, it keeps to its square.
    EXPECT_EQ(render(arrangement("cast 5 50 50 100"), 120, 120).pixels,
              render(character(5, Mood::Closed), 120, 120).pixels);
    // The word after the place opens the mouth; without it the figure equals the Closed one, as
    // compared above.
    EXPECT_EQ(render(arrangement("cast 2 50 50 100 open"), 120, 120).pixels,
              render(character(2, Mood::Open), 120, 120).pixels);
    // Centre 75 less half of 40 puts the left and top edges at 55 units, which is pixel 110.
    testing::Extent placed = inkExtent(render(arrangement("cast 5 75 75 40"), 200, 200));
    EXPECT_GT(placed.count, 1000);
    EXPECT_GE(placed.left, 110);
    EXPECT_GE(placed.top, 110);
}

TEST(Arrangement, FlipMirrorsAnEmojiAboutItsCentre) {
    Bitmap plain = render(arrangement("🏃 50 50 80"), 100, 100);
    Bitmap flipped = render(arrangement("🏃 50 50 80 flip"), 100, 100);
    int same = 0, inked = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            if (!testing::inked(plain, x, y)) continue;
            ++inked;
            // The part is centred in 100 columns, so column x mirrors to 99 - x: ink at column 10
            // must turn up at column 89.
            same += testing::inked(flipped, 99 - x, y);
        }
    EXPECT_GT(inked, 500);
    EXPECT_GT(same, inked * 9 / 10);
    // A nearly symmetrical figure could pass the count above even with flip ignored, so the
    // pictures must differ as well.
    EXPECT_NE(plain.pixels, flipped.pixels);
}

TEST(Arrangement, AMoustacheDarkensTheFaceBetweenNoseAndMouthAlone) {
    // Placed in the lower left quarter, the face's moustache stays on it: under its middle, dark brown.
    Bitmap plain = render(arrangement("👨 30 70 40"), 200, 200);
    Bitmap grown = render(arrangement("👨 30 70 40 moustache"), 200, 200);
    int changed = 0, dark = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            // Both pictures share the same face, so a pixel that differs was touched by the
            // moustache.
            if (plain.pixels[y * 200 + x] == grown.pixels[y * 200 + x]) continue;
            ++changed;
            // The face's square spans x 20 to 100 and y 100 to 180, so this window is a narrow
            // strip in its lower half.
            EXPECT_TRUE(x > 40 && x < 80 && y > 148 && y < 164) << x << ", " << y;
            dark += isColour(grown, x, y, Rgb{78, 52, 40});
        }
    EXPECT_GT(changed, 100);
    EXPECT_GT(dark, changed / 2);
}

TEST(Arrangement, ShapesFillTheirPlacesAndTheSkyAndGroundTheWholeWidth) {
    // Twice as wide as high: the square is the middle half, and the sky and ground reach both edges.
    Bitmap b =
        render(arrangement("sky #0000ff;ground #00ff00 50;box 10 10 20 20 #ff0000 0;dot 80 80 10 #ffff00"),
               200, 100);
    // One unit is one pixel here and the square starts at x 50. The box therefore covers x 60 to
    // 80 and y 10 to 30, and the dot's centre falls at 130, 80.
    EXPECT_TRUE(isColour(b, 2, 10, {0, 0, 255}));
    EXPECT_TRUE(isColour(b, 197, 90, {0, 255, 0}));
    EXPECT_TRUE(isColour(b, 70, 20, {255, 0, 0})) << "the box lies in the square, from x 60";
    EXPECT_TRUE(isColour(b, 55, 20, {0, 0, 255}));
    EXPECT_TRUE(isColour(b, 130, 80, {255, 255, 0}));
    // Twenty pixels above the dot's centre the ground shows again, so the dot stays small.
    EXPECT_TRUE(isColour(b, 130, 60, {0, 255, 0}));
}

TEST(Arrangement, PartsItCannotReadAreLeftOut) {
    const Bitmap blank = render(arrangement(""), 60, 60);
    // The blank picture must itself be free of ink, or matching it below would prove nothing.
    EXPECT_EQ(inkExtent(blank).count, 0);
    // Each entry is unreadable as a whole: a word for a number, a colour that is not six hex
    // digits, a missing field, an arrow of no length, a number too large for a double, or a leaf
    // with only part of its place.
    for (const char* parts :
         {"box 1 2 three 4 #ff0000", "dot 50 50 10 red", "dot 50 50 #ff0000", "ring", "line 1 2 3 #000000",
          "sky", "ground #00ff00", "arrow 1 1 1 1 #ff0000", "text 日 50 50 40", ";;; ;",
          "dot 50 50 1e999 #ff0000", "box 0 0 10 10 #12345", "leaf 日", "leaf 日 #ff0000 40"})
        EXPECT_EQ(render(arrangement(parts), 60, 60).pixels, blank.pixels) << parts;
    Bitmap mixed = render(arrangement("dot 50 50 bad #ff0000;dot 50 50 20 #ff0000"), 60, 60);
    EXPECT_TRUE(isColour(mixed, 30, 30, {255, 0, 0})) << "the readable part is still drawn";
}

TEST(Arrangement, ArrowsAndLinesAndLettering) {
    Bitmap arrow = render(arrangement("arrow 10 50 90 50 #ff0000"), 100, 100);
    testing::Extent a = inkExtent(arrow);
    EXPECT_LE(a.left, 12);
    EXPECT_GE(a.right, 86);
    EXPECT_GT(a.bottom - a.top, 8) << "the head is wider than the shaft";
    Bitmap leaf = render(arrangement("leaf 月 #0000ff"), 100, 100);
    EXPECT_TRUE(isColour(leaf, 50, 26, {0, 0, 255})) << "the band at the top";
    EXPECT_TRUE(isColour(leaf, 20, 80, {255, 255, 255}));
    Bitmap placed = render(arrangement("leaf 月 #0000ff 75 75 50"), 100, 100);
    // The full-size band was sampled at 50, 26, which is 24 above the centre. At half size that
    // becomes 12 above 75, giving 75, 63.
    EXPECT_TRUE(isColour(placed, 75, 63, {0, 0, 255})) << "the band of a leaf half as big, lower right";
    testing::Extent small = inkExtent(placed);
    EXPECT_GE(small.left, 56);
    EXPECT_GE(small.top, 56);
    EXPECT_LE(small.right, 94);
    testing::Extent kanji = inkExtent(render(arrangement("text 日 50 50 40 #e03030"), 100, 100));
    EXPECT_GT(kanji.count, 200);
    // Size 40 about 50 spans 30 to 70, with two pixels to spare at either end.
    EXPECT_GE(kanji.top, 28);
    EXPECT_LE(kanji.bottom, 72);
}

} // namespace
} // namespace art

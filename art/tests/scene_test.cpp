// Scenes: a row of figures drawn as their own kinds draw them, counted, sized and placed as described.
#include "art/render.h"
#include "art/scene_keys.h"
#include "pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace art {
namespace {

using testing::Extent;
using testing::inkExtent;

/// The inked glyph blobs along the middle row band: how many things stand side by side.
int blobsAcross(const Bitmap& b, int top, int bottom) {
    int blobs = 0;
    bool inside = false;
    for (int x = 0; x < b.width; ++x) {
        bool any = false;
        for (int y = top; y <= bottom && !any; ++y)
            any = testing::inked(b, x, y);
        if (any && !inside) ++blobs;
        inside = any;
    }
    return blobs;
}

TEST(Scene, ACountDrawsThatManyThings) {
    Bitmap two = render(scene({emoji("🍬", 2)}), 241, 241);
    Bitmap three = render(scene({emoji("🍬", 3)}), 241, 241);
    Extent e2 = inkExtent(two);
    EXPECT_EQ(blobsAcross(two, e2.top, e2.bottom), 2);
    // Three in a grid of two columns: two on the top row, one centred below.
    Extent e3 = inkExtent(three);
    int middle = (e3.top + e3.bottom) / 2;
    EXPECT_EQ(blobsAcross(three, e3.top, middle - 4), 2);
    EXPECT_EQ(blobsAcross(three, middle + 4, e3.bottom), 1);
}

bool red(const Bitmap& b, int x, int y) {
    testing::Pixel p = testing::at(b, x, y);
    return p.r > 180 && p.g < 110 && p.b < 110;
}

/// The widths of the separate red things of a picture, each its pixels joined side by side or corner to
/// corner.
std::vector<int> redThings(const Bitmap& b) {
    std::vector<bool> seen(b.pixels.size());
    std::vector<int> widths;
    for (int y0 = 0; y0 < b.height; ++y0)
        for (int x0 = 0; x0 < b.width; ++x0) {
            if (seen[y0 * b.width + x0] || !red(b, x0, y0)) continue;
            std::vector<std::pair<int, int>> todo{{x0, y0}};
            seen[y0 * b.width + x0] = true;
            int left = x0, right = x0, pixels = 0;
            while (!todo.empty()) {
                auto [x, y] = todo.back();
                todo.pop_back();
                ++pixels;
                left = std::min(left, x), right = std::max(right, x);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= b.width || ny >= b.height) continue;
                        if (seen[ny * b.width + nx] || !red(b, nx, ny)) continue;
                        seen[ny * b.width + nx] = true;
                        todo.push_back({nx, ny});
                    }
            }
            if (pixels > 3) widths.push_back(right - left + 1); // a stray edge pixel is no thing
        }
    return widths;
}

TEST(Scene, EveryCountDrawsExactlyThatManyThings) {
    for (int n = 1; n <= kMostCounted; ++n)
        EXPECT_EQ(redThings(render(scene({emoji("🔴", n)}), 241, 241)).size(), static_cast<size_t>(n)) << n;
    // The most, beside a figure and a mark as a sentence picture has them, is still a grid of things a child
    // can count at the picture's size.
    std::vector<int> most =
        redThings(render(scene({cast(5), emoji("🔴", kMostCounted), small(emoji("🤲"))}), 241, 241));
    ASSERT_EQ(most.size(), static_cast<size_t>(kMostCounted));
    EXPECT_GE(*std::ranges::min_element(most), 11) << "pixels wide";
}

TEST(Scene, AnArrangedFigureDrawsAllItsPartsInItsOwnSquare) {
    Bitmap b = render(scene({emoji("🟩"), arranged("sky #ff0000;🟦 50 50 40")}), 240, 120);
    int redLeft = 0, redRight = 0, blueRight = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            testing::Pixel p = testing::at(b, x, y);
            if (p.r > 200 && p.g < 60 && p.b < 60) ++(x < 110 ? redLeft : redRight);
            if (p.b > 200 && p.r < 90 && x >= 120) ++blueRight;
        }
    EXPECT_GT(redRight, 3000) << "its first part, the sky, fills its square";
    EXPECT_GT(blueRight, 300) << "the part after it is drawn too";
    EXPECT_EQ(redLeft, 0) << "and nothing spills onto its neighbour";
}

TEST(Scene, AFarThingIsSmallerAndHigherThanTheSameThingNear) {
    Extent near = inkExtent(render(scene({emoji("🍊")}), 241, 241));
    Extent distant = inkExtent(render(scene({far(emoji("🍊"))}), 241, 241));
    EXPECT_LT(distant.count, near.count * 2 / 3);
    EXPECT_LT(distant.top + distant.bottom, near.top + near.bottom);
}

TEST(Scene, TheCastAndTheClockAreDrawnAsTheirOwnPictures) {
    // Alone in a scene, a figure fills the picture less its margin, like its own picture shrunk.
    Bitmap hana = render(scene({cast(5)}), 200, 200);
    Bitmap own = render(character(5, Mood::Closed), 180, 180);
    int purple = 0, ownPurple = 0;
    for (const Bitmap* b : {&hana, &own})
        for (int y = 0; y < b->height; ++y)
            for (int x = 0; x < b->width; ++x) {
                testing::Pixel p = testing::at(*b, x, y);
                if (p.r > 120 && p.r < 180 && p.g < 120 && p.b > 180) ++(b == &hana ? purple : ownPurple);
            }
    EXPECT_GT(purple, ownPurple * 9 / 10) << "Hana's shirt";
    EXPECT_NE(render(scene({clock(9, 30)}), 120, 120).pixels, render(scene({clock(3, 0)}), 120, 120).pixels);
    EXPECT_NE(render(scene({cast(5)}), 120, 120).pixels,
              render(scene({cast(5, Mood::Open)}), 120, 120).pixels);
}

TEST(Scene, FiguresStandLeftToRightInTheirOrder) {
    Bitmap b = render(scene({emoji("🟥"), emoji("🟦")}), 240, 120);
    int redLeft = 0, blueLeft = 0, reds = 0, blues = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            testing::Pixel p = testing::at(b, x, y);
            if (p.r > 200 && p.g < 90 && p.b < 90) redLeft += x, ++reds;
            if (p.b > 200 && p.r < 90) blueLeft += x, ++blues;
        }
    ASSERT_GT(reds, 100);
    ASSERT_GT(blues, 100);
    EXPECT_LT(redLeft / reds, blueLeft / blues);
}

TEST(Scene, ATurnedFigureFacesTheOtherWayInItsOwnPlace) {
    Bitmap plain = render(scene({emoji("🚶")}), 120, 120);
    Bitmap facing = render(scene({turned(emoji("🚶"))}), 120, 120);
    EXPECT_NE(plain.pixels, facing.pixels);
    int inked = 0, mirrored = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            if (testing::inked(plain, x, y)) {
                ++inked;
                mirrored += testing::inked(facing, 119 - x, y);
            }
    EXPECT_GT(inked, 500);
    EXPECT_GT(mirrored, inked * 9 / 10);
    // In a row it keeps its square: the thing it walks to stays as it was.
    Bitmap before = render(scene({emoji("🚶"), emoji("🟦")}), 240, 120);
    Bitmap after = render(scene({walker(), emoji("🟦")}), 240, 120);
    int changedLeft = 0, changedRight = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x)
            if (testing::at(before, x, y).r != testing::at(after, x, y).r)
                ++(x < 130 ? changedLeft : changedRight); // its square ends at 126
    EXPECT_GT(changedLeft, 500);
    EXPECT_EQ(changedRight, 0);
}

TEST(Scene, AnOwnerStandsRightOfItsThingWithARedArrowPointingAtIt) {
    Bitmap b = render(scene({emoji("🟦"), owner({emoji("🟩")})}), 300, 120);
    Extent blue, green, red;
    std::vector<int> redHeight(static_cast<size_t>(b.width));
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            testing::Pixel p = testing::at(b, x, y);
            Extent* e = p.b > 200 && p.r < 90                 ? &blue
                        : p.g > 150 && p.r < 120 && p.b < 120 ? &green
                        : p.r > 200 && p.g < 90 && p.b < 90   ? &red
                                                              : nullptr;
            if (!e) continue;
            ++e->count;
            e->left = std::min(e->left, x), e->right = std::max(e->right, x);
            if (e == &red) ++redHeight[static_cast<size_t>(x)];
        }
    ASSERT_GT(blue.count, 100);
    ASSERT_GT(green.count, 100);
    ASSERT_GT(red.count, 50);
    EXPECT_LT(blue.right, green.left);
    EXPECT_GE(red.left, blue.right - 8) << "the arrow runs from the owner to its thing";
    EXPECT_LE(red.right, green.left + 2);
    // The head, the arrow's tallest part, is at its left end: it points at the thing.
    auto tallest = std::max_element(redHeight.begin(), redHeight.end()) - redHeight.begin();
    EXPECT_LT(tallest, (red.left + red.right) / 2);
}

TEST(Scene, APriceTagIsAYellowTagLetteredWithItsAmount) {
    Bitmap hundred = render(scene({price(100)}), 120, 120);
    int yellow = 0;
    for (int y = 0; y < hundred.height; ++y)
        for (int x = 0; x < hundred.width; ++x) {
            testing::Pixel p = testing::at(hundred, x, y);
            if (p.r > 220 && p.g > 170 && p.b < 90) ++yellow;
        }
    EXPECT_GT(yellow, 1000);
    EXPECT_NE(hundred.pixels, render(scene({price(600)}), 120, 120).pixels);
}

TEST(Scene, MalformedFiguresDrawWithoutFailing) {
    for (std::string key :
         {"scene", "scene|", "scene|emoji;;x", "scene|cast;99;sideways|clock;-5;999",
          "scene|far;small;far|nothing;at;all", "scene|emoji;🍬;100000", "scene|price;x|price;-4",
          "scene|owner", "scene|small;owner;;;", "scene|owner;scene%7Cowner;scene%257Cnothing"}) {
        Bitmap b = render(key, 60, 60);
        EXPECT_EQ(b.pixels.size(), 3600u) << key;
    }
}

} // namespace
} // namespace art

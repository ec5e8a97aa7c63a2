// Scenes: a row of figures drawn as their own kinds draw them, counted, sized and placed as described.
#include "art/render.h"
#include "art/scene_keys.h"
#include "pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ranges>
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

// The inks of a picture of blue things, green owners and red arrows.
struct Inks {
    std::vector<std::pair<int, int>> blue, green, red;
};

Inks inksOf(const Bitmap& b) {
    Inks inks;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            testing::Pixel p = testing::at(b, x, y);
            if (p.b > 200 && p.r < 90) inks.blue.emplace_back(x, y);
            if (p.g > 150 && p.r < 160 && p.b < 120) inks.green.emplace_back(x, y);
            if (p.r > 200 && p.g < 90 && p.b < 90) inks.red.emplace_back(x, y);
        }
    return inks;
}

bool touches(const std::vector<std::pair<int, int>>& ink, std::pair<int, int> at, int reach) {
    return std::ranges::any_of(ink, [&](auto p) {
        return std::abs(p.first - at.first) <= reach && std::abs(p.second - at.second) <= reach;
    });
}

TEST(Scene, AnOwnersArrowRunsFromItToTheInkOfWhatItOwns) {
    struct Case {
        const char* what;
        std::string picture;
        int arrows = 1;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"the thing on its left", scene({emoji("🟦"), owner({emoji("🟩")})})},
             {"the thing on its right", scene({owner({emoji("🟩")}, Owns::Right), emoji("🟦")})},
             {"the things on both sides",
              scene({emoji("🟦"), owner({emoji("🟩")}, Owns::Both), emoji("🟦")}), 2},
             {"a thing over there", scene({far(emoji("🟦")), owner({emoji("🟩")})})},
             {"the end of the line above", scene({emoji("🟨"), emoji("🟦")}, {owner({emoji("🟩")})})},
         }) {
        SCOPED_TRACE(c.what);
        Inks inks = inksOf(render(c.picture, 300, 200));
        ASSERT_GT(inks.green.size(), 100u);
        ASSERT_GT(inks.red.size(), 30u);
        double gx = 0, gy = 0;
        for (auto [x, y] : inks.green)
            gx += x, gy += y;
        gx /= static_cast<double>(inks.green.size()), gy /= static_cast<double>(inks.green.size());
        // Each arrow's far end, its head, lies on blue ink: of two, one on each side of the owner.
        for (int side = 0; side < c.arrows; ++side) {
            std::pair<int, int> tip{-1, -1};
            double farthest = -1;
            for (auto [x, y] : inks.red)
                if ((c.arrows == 1 || (x < gx) == (side == 0)) && std::hypot(x - gx, y - gy) > farthest)
                    farthest = std::hypot(x - gx, y - gy), tip = {x, y};
            EXPECT_TRUE(touches(inks.blue, tip, 2)) << "arrow " << side;
        }
        // And it starts at its owner: red meets green.
        EXPECT_TRUE(std::ranges::any_of(inks.red, [&](auto p) { return touches(inks.green, p, 1); }));
    }
}

TEST(Scene, AnOwnersFiguresStandSideBySideEachAsTallAsOneAlone) {
    Extent alone = inkExtent(render(scene({emoji("🟦"), owner({emoji("🟩")})}), 600, 200), 0, 199);
    Bitmap two = render(scene({emoji("🟦"), owner({emoji("🟩"), emoji("🟥")})}), 600, 200);
    Inks inks = inksOf(two);
    auto height = [](const std::vector<std::pair<int, int>>& ink) {
        auto [low, high] = std::ranges::minmax(ink | std::views::values);
        return high - low;
    };
    Inks one = inksOf(render(scene({emoji("🟦"), owner({emoji("🟩")})}), 600, 200));
    EXPECT_NEAR(height(inks.green), height(one.green), 2)
        << "the owner of two is as tall as the owner of one";
    EXPECT_GT(alone.count, 0);
    int greenRight = std::ranges::max(inks.green | std::views::keys);
    int redLeft = 600;
    for (auto [x, y] : inks.red)
        if (x > greenRight) redLeft = std::min(redLeft, x);
    EXPECT_LT(redLeft, 600) << "the second figure stands right of the first";
}

TEST(Scene, TheSecondLineStandsBelowTheFirstItsFiguresAsBig) {
    const std::string key = scene({emoji("🟦"), emoji("🟥")}, {emoji("🟦")});
    Inks inks = inksOf(render(key, 200, 200));
    std::vector<int> rows;
    for (auto [x, y] : inks.blue)
        rows.push_back(y);
    std::ranges::sort(rows);
    auto gap = std::ranges::adjacent_find(rows, [](int a, int b) { return b - a > 1; });
    ASSERT_NE(gap, rows.end()) << "two blue things, one above the other";
    int firstTop = rows.front(), firstBottom = *gap, secondTop = *(gap + 1), secondBottom = rows.back();
    EXPECT_NEAR(firstBottom - firstTop, secondBottom - secondTop, 1) << "one size for both lines";
    // The layout says where each figure is drawn; the break between the lines draws nothing.
    std::vector<FigurePlace> places = sceneLayout(key, 200, 200);
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[2].height, 0);
    EXPECT_LE(places[0].top, firstTop);
    EXPECT_GE(places[0].top + places[0].height, firstBottom);
    EXPECT_LE(places[3].top, secondTop);
    EXPECT_GE(places[3].top + places[3].height, secondBottom);
}

TEST(Scene, ARowTooLongForItsPictureGoesOnInASecondLine) {
    // Who acts, then what they do: the break comes between the cast member and the thing, never beside a
    // mark (the pointer stays before Bob, the heart between him and the walker), and never between two
    // things of a kind (Tuesday and Friday, bread and rice).
    const Figure pointer = small(emoji("👉")), heart = small(emoji("💗"));
    const std::string key = scene({pointer, cast(2), heart, emoji("🚶"), arranged("🏫")});
    const std::vector<FigurePlace> square = sceneLayout(key, 241, 241);
    ASSERT_EQ(square.size(), 5u);
    auto line = [](const FigurePlace& p) { return p.top + p.height / 2 < 120.5 ? 1 : 2; };
    std::vector<int> lines;
    for (const FigurePlace& p : square)
        lines.push_back(line(p));
    EXPECT_EQ(lines, (std::vector<int>{1, 1, 1, 1, 2}));
    for (const FigurePlace& p : sceneLayout(key, 964, 241))
        EXPECT_NEAR(p.top + p.height / 2, 120.5, 1) << "a picture wide enough keeps one row";
    // The same row with nowhere to break (the walker and the school both emoji) stays one thin band.
    const std::vector<FigurePlace> band =
        sceneLayout(scene({pointer, cast(2), heart, emoji("🚶"), emoji("🏫")}), 241, 241);
    EXPECT_NEAR(band[4].top + band[4].height / 2, 120.5, 1);
    EXPECT_GT(square[3].height, 1.25 * band[3].height) << "the second line makes the walker clearly bigger";
    for (const std::string& together :
         {scene({emoji("🏊"), small(emoji("💬")), arranged("🟥"), arranged("🟦")}),
          scene({pointer, emoji("🍞"), emoji("🍚")})}) {
        const std::vector<FigurePlace> places = sceneLayout(together, 241, 241);
        for (const FigurePlace& p : places)
            EXPECT_NEAR(p.top + p.height / 2, 120.5, 1) << together << ": things of a kind stay in one row";
    }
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

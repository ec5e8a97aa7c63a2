// The builders' prompt pictures: scenes of cast, things and calendar days.
#include "art/building_keys.h"
#include "art/keys.h"
#include "art/render.h"
#include "pixels.h"

#include <gtest/gtest.h>

namespace art {
namespace {

using testing::inkExtent;

TEST(BuildingArt, ScenesDrawTheirFiguresTheSameEveryTime) {
    const std::string keys[] = {
        scene({things("🐇", 7)}),
        scene({castFigure(2), castFigure(4), things("🏫")}),
        scene({things("🏫"), calendarDay("土", Rgb{30, 110, 225})}),
        scene({castFigure(3), things("⚽", 3), things("❓"), things("🇦🇺")}),
    };
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        Bitmap b = render(key, 225, 225);
        // At least a fiftieth of the picture must be inked, 1012 of 50625 pixels, so a scene that
        // draws next to nothing fails.
        EXPECT_GT(inkExtent(b).count, 225 * 225 / 50);
        EXPECT_EQ(render(key, 225, 225).pixels, b.pixels);
        EXPECT_NE(render(pressed(key), 225, 225).pixels, b.pixels);
    }
    // These pairs differ only in the count or the cast number, so each of those must reach the
    // drawing and not just the key.
    EXPECT_NE(render(scene({things("🐇", 2)}), 120, 120).pixels,
              render(scene({things("🐇", 3)}), 120, 120).pixels);
    EXPECT_NE(render(scene({castFigure(1)}), 120, 120).pixels,
              render(scene({castFigure(5)}), 120, 120).pixels);
    EXPECT_EQ(inkExtent(render("scene", 60, 60)).count, 0) << "no figures, a blank picture";
}

TEST(BuildingArt, ACountOfThingsSpreadsOverThePicture) {
    testing::Extent one = inkExtent(render(scene({things("🍬")}), 200, 200));
    testing::Extent six = inkExtent(render(scene({things("🍬", 6)}), 200, 200));
    EXPECT_GT(six.right - six.left, (one.right - one.left) * 8 / 10);
    // Six sweets as large as the single one would ink up to six times as much; staying under three
    // times shows that they shrink to share the picture.
    EXPECT_LT(six.count, one.count * 3) << "six small sweets, not six large ones";
}

TEST(BuildingArt, TheCastInAScenePicturesCarryNoName) {
    Bitmap named = render(character(2, Mood::Closed), 100, 100);
    Bitmap unnamed = render("character|2|closed|unnamed", 100, 100);
    // Rows count downwards, so lowest ends as the topmost row that differs. It starts at 100,
    // which would pass the last check even if nothing differed; the count of differing pixels
    // rules that out.
    int differing = 0, lowest = 100;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (named.pixels[size_t(y) * 100 + x] != unnamed.pixels[size_t(y) * 100 + x]) {
                ++differing;
                lowest = std::min(lowest, y);
            }
    EXPECT_GT(differing, 20) << "the name's letters are gone";
    EXPECT_GE(lowest, 85) << "only the name plate changes";
}

} // namespace
} // namespace art

// The number chart: 101 tiles from 0 to 100 that show their word and say it.
#include "art/keys.h"
#include "lessons/charts/chart_pictures.h"
#include "lessons/charts/number_chart.h"
#include "lessons/charts/number_words.h"
#include "lessons/charts/tests/chart_fixture.h"

namespace zarnavel::testing {
namespace {

// The base constructor has already registered the charts and menus, so the chart can be shown from
// this one.
class NumberChartTest : public ChartTest {
  protected:
    NumberChartTest() { enter("すうじ"); }
    std::string tileName(int n) const { return numberTile(n).name; }
};

// Columns are 80 apart and rows 64. Image37 is in the seventh column of the fourth row: 120 + 6 x
// 80 = 600 and 112 + 3 x 64 = 304. The tile of zero lies one row higher, at 112 - 64 = 48.
TEST_F(NumberChartTest, TheTilesLieInTenRowsUnderTheTileOfZero) {
    EXPECT_EQ(harness.rect("Image101"), (Rect{120, 48, 65, 65}));
    EXPECT_EQ(harness.rect("Image1"), (Rect{120, 112, 65, 65}));
    EXPECT_EQ(harness.rect("Image10"), (Rect{840, 112, 65, 65}));
    EXPECT_EQ(harness.rect("Image37"), (Rect{600, 304, 65, 65}));
    EXPECT_EQ(harness.rect("Image91"), (Rect{120, 688, 65, 65}));
    EXPECT_EQ(harness.rect("Image100"), (Rect{840, 688, 65, 65}));
    EXPECT_EQ(harness.rect("Image102"), (Rect{944, 8, 57, 57}));
}

TEST_F(NumberChartTest, EveryTileShowsItsWordAndSaysItsNumber) {
    for (int n = 0; n <= 100; ++n) {
        // Checked before this tile's own press, so it also shows that the clicks on the numbers
        // before it left this tile alone.
        EXPECT_EQ(harness.picture(tileName(n)), design(numeralPicture(n))) << n;
        harness.clearLog();
        harness.press(tileName(n));
        EXPECT_EQ(harness.picture(tileName(n)), "\\hako\\hosi.jpg");
        harness.release(tileName(n));
        EXPECT_EQ(harness.picture(tileName(n)), numberedFile("\\kazu\\", n, ".jpg"));
        EXPECT_EQ(harness.caption("Label1"), numberWord(n));
        EXPECT_EQ(harness.words(), (Strings{"Close", "Open", "Play"})) << n;
        EXPECT_EQ(harness.played(), (Strings{numberedFile("\\kazu\\", n, ".wav")}));
    }
}

// Goes from a long word to a short one, so any remainder of "seventy-seven" would show in the
// caption.
TEST_F(NumberChartTest, ANewTileReplacesTheWordWholeAndLeavesTheOldTileAlone) {
    harness.click("Image77");
    EXPECT_EQ(harness.caption("Label1"), "seventy-seven");
    harness.click("Image6");
    EXPECT_EQ(harness.caption("Label1"), "six");
    harness.click("Image6");
    EXPECT_EQ(harness.caption("Label1"), "six");
    EXPECT_EQ(harness.played(), (Strings{"\\kazu\\77.wav", "\\kazu\\6.wav", "\\kazu\\6.wav"}));
    EXPECT_EQ(harness.picture("Image77"), "\\kazu\\77.jpg");
}

TEST_F(NumberChartTest, APressReleasedOffItsTileLeavesTheStarUntilThatTileIsClicked) {
    harness.click("Image7");
    harness.clearLog();
    harness.press("Image5");
    // x = 5 is left of the first column at 120, so the release hits no tile.
    harness.releaseAt(5, 700);
    EXPECT_TRUE(harness.words().empty());
    // The word of the last finished click stays; a press alone does not clear it.
    EXPECT_EQ(harness.caption("Label1"), "seven");
    // Clicking another tile does not repair the star, only a click on Image5 itself does.
    harness.click("Image8");
    EXPECT_EQ(harness.picture("Image5"), "\\hako\\hosi.jpg");
    harness.click("Image5");
    EXPECT_EQ(harness.picture("Image5"), "\\kazu\\5.jpg");
}

// A release off the button leaves its pressed picture standing and the chart in front; only a full
// click goes back.
TEST_F(NumberChartTest, TheBackButtonKeepsItsPressedLookAndReturnsToTheNumbersMenu) {
    harness.press("Image102");
    harness.releaseAt(5, 700);
    EXPECT_EQ(harness.picture("Image102"), "\\hako\\tojiruon.jpg");
    EXPECT_EQ(harness.front(), "すうじ");

    harness.click("Image42");
    harness.clearLog();
    harness.click("Image102");
    EXPECT_EQ(harness.words("すうじ"), (Strings{"close"}));
    EXPECT_EQ(harness.front(), "かず");

    harness.show("すうじ");
    EXPECT_EQ(harness.caption("Label1"), "");
    // Image42 was clicked in the last visit, so its design picture shows that the tiles start
    // afresh.
    EXPECT_EQ(harness.picture("Image42"), design(numeralPicture(42)));
    EXPECT_EQ(harness.picture("Image102"), design(art::closeFace()));
    EXPECT_EQ(harness.commands().back().file, "\\ongen\\top.wav");
}

} // namespace
} // namespace zarnavel::testing

// The ABC word chart: a word for every letter, with its picture, small letter, meaning and the note.
#include "lessons/charts/abc_word_chart.h"
#include "lessons/charts/chart_pictures.h"
#include "lessons/charts/tests/chart_fixture.h"

namespace zarnavel::testing {
namespace {

class AbcWordChartTest : public ChartTest {
  protected:
    // GoogleTest makes a new fixture for each test, so every test begins on a freshly entered
    // chart.
    AbcWordChartTest() { enter("abcもの"); }
};

TEST_F(AbcWordChartTest, EntryShowsTheCapitalsAnEmptyFrameAndNothingElse) {
    // Compared with the drawn design pictures, not with file names: no tile has loaded a file yet.
    for (int k = 1; k <= 26; ++k)
        EXPECT_EQ(harness.picture(alphabetTile(k).name), design(letterPicture(k, true))) << k;
    EXPECT_EQ(harness.picture("Image3"), "");
    EXPECT_TRUE(harness.control("Image3").border());
    EXPECT_EQ(harness.picture("Image29"), "");
    EXPECT_EQ(harness.caption("Label1"), "");
    EXPECT_EQ(harness.caption("Label2"), "");
    EXPECT_FALSE(harness.visible("Label3"));
    EXPECT_EQ(harness.caption("Label3"), "ちめいや　ひとのなまえのときは　さいしょ　おおもじでかく。");
    // Items 10 and 18, the first tiles of the second and third rows; the names run one ahead of
    // the items here.
    EXPECT_EQ(harness.rect("Image11"), (Rect{56, 536, 83, 83}));
    EXPECT_EQ(harness.rect("Image19"), (Rect{40, 648, 83, 85}));
}

TEST_F(AbcWordChartTest, ATileClickShowsItsWordEverywhereAndCutsOffTheSound) {
    struct Case {
        const char* tile;
        int item;
        const char* english;
        const char* japanese;
    };
    // Image3 is the large picture, so from item 3 on a tile's name is one ahead of its item:
    // Image4 is item 3 and Image27 item 26. None of these words is a proper noun, so the note must
    // stay hidden.
    for (const Case& c :
         {Case{"Image1", 1, "apple", "りんご"}, Case{"Image4", 3, "car", "じどうしゃ"},
          Case{"Image14", 13, "milk", "ぎゅうにゅう"}, Case{"Image27", 26, "zebra", "しまうま"}}) {
        // Clears what entry or the previous case logged, so the exact lists below hold this click
        // alone.
        harness.clearLog();
        harness.press(c.tile);
        // Checked between press and release, because the click replaces the star with the letter.
        EXPECT_EQ(harness.picture(c.tile), "\\hako\\hosi.jpg");
        harness.release(c.tile);
        // Close comes first: the sound still open is cut off before the new recording is opened
        // and played.
        EXPECT_EQ(harness.words(), (Strings{"Close", "Open", "Play"})) << c.tile;
        EXPECT_EQ(harness.played(), (Strings{numberedFile("\\abcmono\\", c.item, ".wav")}));
        // The tile's letter first, then the word's picture, then the small letter.
        EXPECT_EQ(harness.picturesAsked(),
                  (Strings{"\\hako\\hosi.jpg", numberedFile("\\abc\\", c.item, ".jpg"),
                           numberedFile("\\abcmono\\", c.item, ".jpg"),
                           numberedFile("\\smallabc\\", c.item, ".jpg")}));
        EXPECT_EQ(harness.picture(c.tile), numberedFile("\\abc\\", c.item, ".jpg"));
        EXPECT_EQ(harness.picture("Image3"), numberedFile("\\abcmono\\", c.item, ".jpg"));
        EXPECT_EQ(harness.picture("Image29"), numberedFile("\\smallabc\\", c.item, ".jpg"));
        EXPECT_EQ(harness.caption("Label1"), c.english);
        EXPECT_EQ(harness.caption("Label2"), c.japanese);
        EXPECT_FALSE(harness.visible("Label3"));
    }
}

// Image11 is item 10, the one entry of AbcWords marked as a proper noun.
TEST_F(AbcWordChartTest, OnlyJapanShowsTheNoteOnCapitals) {
    harness.click("Image11");
    EXPECT_EQ(harness.caption("Label1"), "Japan");
    EXPECT_EQ(harness.caption("Label2"), "にっぽん");
    EXPECT_TRUE(harness.visible("Label3"));
    // The note is set from the word and not toggled, so a repeated click must not hide it.
    harness.click("Image11");
    EXPECT_TRUE(harness.visible("Label3")) << "a second click on J keeps it";
    harness.click("Image12");
    EXPECT_FALSE(harness.visible("Label3"));
    EXPECT_EQ(harness.caption("Label1"), "kitchen");
}

TEST_F(AbcWordChartTest, APressReleasedOffItsTileChangesNothingButTheStar) {
    // Gives the labels and the large picture known contents, so that the checks at the end can
    // tell that they were left alone.
    harness.click("Image2");
    harness.clearLog();
    harness.press("Image5");
    // The point (5, 5) lies outside every control of the design, so the press does not become a
    // click.
    harness.releaseAt(5, 5);
    EXPECT_EQ(harness.picture("Image5"), "\\hako\\hosi.jpg");
    EXPECT_TRUE(harness.words().empty());
    EXPECT_EQ(harness.caption("Label1"), "boy");
    EXPECT_EQ(harness.picture("Image3"), "\\abcmono\\2.jpg");
}

TEST_F(AbcWordChartTest, TheBackButtonRestoresOnReleaseAndItsClickLeaves) {
    // Released elsewhere, the button gets its normal picture back and the chart stays in front.
    harness.press("Image28");
    EXPECT_EQ(harness.picture("Image28"), "\\hako\\tojiruon.jpg");
    harness.releaseAt(5, 5);
    EXPECT_EQ(harness.picture("Image28"), "\\hako\\tojiru.jpg");
    EXPECT_EQ(harness.front(), "abcもの");

    // Leaves Japan, its picture and the note on the screen, so the empty state found after the
    // return means something.
    harness.click("Image11");
    harness.clearLog();
    harness.click("Image28");
    // Only the stop word is expected from this chart on leaving, in small letters, unlike the
    // Close of a tile click.
    EXPECT_EQ(harness.words("abcもの"), (Strings{"close"}));
    EXPECT_EQ(harness.front(), "アルファベット");

    harness.show("abcもの");
    // The last command must be the entry sound, which load() starts again on this second visit.
    EXPECT_EQ(harness.commands().back().file, "\\ongen\\top.wav");
    EXPECT_EQ(harness.caption("Label1"), "") << "nothing of the last word is left";
    EXPECT_FALSE(harness.visible("Label3"));
    EXPECT_EQ(harness.picture("Image3"), "");
    // The J tile shows its design picture again, no longer the file that the click loaded.
    EXPECT_EQ(harness.picture("Image11"), design(letterPicture(10, true)));
}

} // namespace
} // namespace zarnavel::testing

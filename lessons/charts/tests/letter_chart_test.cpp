// The capital-letter and small-letter charts: tiles, the star press, the cover toggle, the way back.
#include "lessons/charts/chart_pictures.h"
#include "lessons/charts/letter_chart.h"
#include "lessons/charts/tests/chart_fixture.h"

namespace zarnavel {

// Names the chart in test output.
void PrintTo(const LetterChartStyle& style, std::ostream* os) {
    *os << style.id;
}

namespace testing {
namespace {

constexpr const char* kStar = "\\hako\\hosi.jpg";
constexpr const char* kCovered = "\\hako\\hosioff.jpg";

// Takes the item, not the control number: tileName(3) is "Image4", so loops over 1 to 26 never
// touch the large picture Image3.
std::string tileName(int k) {
    return alphabetTile(k).name;
}

// Runs each test once per chart style. A tile's picture tells its history: a "design:" key means
// it is untouched since the chart was shown, a file path means the chart has painted it since.
class LetterChartTest : public ChartTest, public ::testing::WithParamInterface<LetterChartStyle> {
  protected:
    void SetUp() override { enter(GetParam().id); }
    std::string letterFile(int k) const { return numberedFile(GetParam().pictureFolder, k, ".jpg"); }
    void expectAllTiles(const std::string& picture) {
        for (int k = 1; k <= 26; ++k)
            EXPECT_EQ(harness.picture(tileName(k)), picture) << "tile " << k;
    }
    // Holds only while no tile has been pressed, clicked or covered in this visit, because a
    // repaint puts a file path in place of the design key.
    void expectDesignedLetters() {
        for (int k = 1; k <= 26; ++k)
            EXPECT_EQ(harness.picture(tileName(k)), design(letterPicture(k, GetParam().capitals))) << k;
    }
};

// The second argument list names the runs, so a failure reads Capitals or Smalls instead of a bare
// index.
INSTANTIATE_TEST_SUITE_P(Charts, LetterChartTest, ::testing::Values(kCapitalLetters, kSmallLetters),
                         [](const auto& info) { return info.param.capitals ? "Capitals" : "Smalls"; });

TEST_P(LetterChartTest, EveryTileSpeaksAndShowsItsOwnLetter) {
    for (int k = 1; k <= 26; ++k) {
        // Emptied on each pass so that played() holds this letter's recording alone.
        harness.clearLog();
        harness.click(tileName(k));
        EXPECT_EQ(harness.played(), (Strings{numberedFile("\\abc\\", k, ".wav")})) << "letter " << k;
        EXPECT_EQ(harness.picture("Image3"), letterFile(k));
        EXPECT_EQ(harness.picture(tileName(k)), letterFile(k));
    }
    // Item 3 is the first one moved up by the large picture, and Image27 is item 26, the last
    // tile.
    EXPECT_EQ(harness.rect("Image4"), (Rect{256, 424, 83, 83})) << "Image4 is the letter c";
    EXPECT_EQ(harness.rect("Image27"), (Rect{904, 632, 83, 83}));
    EXPECT_TRUE(harness.control("Image27").handCursor());
    EXPECT_FALSE(harness.control("Image3").handCursor());
}

TEST_P(LetterChartTest, AWholePressShowsTheStarThenSpeaksCuttingOffTheJingle) {
    harness.press("Image5");
    EXPECT_EQ(harness.picture("Image5"), kStar);
    EXPECT_TRUE(harness.words().empty()) << "the press alone is silent";
    EXPECT_EQ(harness.picture("Image3"), "");

    harness.release("Image5");
    EXPECT_EQ(harness.words(), (Strings{"Close", "Open", "Play"}));
    // Image5 carries item 4, because Image3 is not a tile.
    EXPECT_EQ(harness.commands().back().file, "\\abc\\4.wav");
    // The large picture first, then the tile, each read from disk.
    EXPECT_EQ(harness.picturesAsked(), (Strings{kStar, letterFile(4), letterFile(4)}));
    EXPECT_EQ(harness.picture("Image5"), letterFile(4));
}

// Three presses that never become a click: released on bare ground, released over another tile,
// and made with the right button. The star belongs to the press, the letter and its sound to the
// click.
TEST_P(LetterChartTest, APressReleasedOffItsTileKeepsTheStarAndDoesNothingElse) {
    harness.press("Image5");
    harness.releaseAt(5, 5);
    harness.press("Image6");
    harness.release("Image7");
    harness.press("Image8", -1, RightButton);
    harness.release("Image8", -1, RightButton);
    for (const char* name : {"Image5", "Image6", "Image8"})
        EXPECT_EQ(harness.picture(name), kStar) << name;
    // Image7 received only the release of a press that began on Image6, so it still has its
    // designed picture.
    EXPECT_EQ(harness.picture("Image7"), design(letterPicture(6, GetParam().capitals)));
    EXPECT_TRUE(harness.words().empty());
    EXPECT_EQ(harness.picture("Image3"), "");

    harness.click("Image5");
    EXPECT_EQ(harness.picture("Image5"), letterFile(4)) << "the tile's next click brings its letter back";
    EXPECT_EQ(harness.picture("Image6"), kStar);
}

TEST_P(LetterChartTest, ASecondClickOnOneTilePlaysItAgainFromTheStart) {
    harness.click("Image1");
    harness.click("Image1");
    EXPECT_EQ(harness.played(), (Strings{"\\abc\\1.wav", "\\abc\\1.wav"}));
    EXPECT_EQ(harness.words(), (Strings{"Close", "Open", "Play", "Close", "Open", "Play"}));
    // Each click asks for three pictures, 2 x 3 = 6; nothing is skipped because the tile already
    // shows its letter.
    EXPECT_EQ(harness.picturesAsked().size(), 6u) << "star, large and tile, twice";
    EXPECT_EQ(harness.picture("Image3"), letterFile(1));
}

TEST_P(LetterChartTest, TheLargePictureIsNoTile) {
    harness.click("Image1");
    harness.clearLog();
    harness.click("Image3");
    EXPECT_TRUE(harness.words().empty());
    EXPECT_TRUE(harness.picturesAsked().empty());
    EXPECT_EQ(harness.picture("Image3"), letterFile(1));
}

// Follows one full round of the toggle: cover, uncover a single tile by clicking it, then uncover
// the rest. The toggle's pressed look depends on the state it is pressed in, so both looks are
// checked.
TEST_P(LetterChartTest, TheToggleCoversEveryTileAndATileClickUncoversOnlyItself) {
    harness.click("Image1");
    harness.clearLog();
    harness.press("Image29");
    EXPECT_EQ(harness.picture("Image29"), "\\hako\\abcon.jpg");
    harness.release("Image29");
    EXPECT_EQ(harness.picture("Image29"), kCovered);
    expectAllTiles(kCovered);
    // 1 + 1 + 26 = 28; the large picture is not among them.
    EXPECT_EQ(harness.picturesAsked().size(), 28u) << "the press, the toggle and 26 tiles";
    EXPECT_EQ(harness.picture("Image3"), letterFile(1)) << "covering leaves the large letter";
    EXPECT_TRUE(harness.words().empty()) << "the toggle neither starts nor stops a sound";

    harness.press("Image10");
    EXPECT_EQ(harness.picture("Image10"), kStar);
    harness.release("Image10");
    EXPECT_EQ(harness.played(), (Strings{"\\abc\\9.wav"}));
    EXPECT_EQ(harness.picture("Image10"), letterFile(9));
    EXPECT_EQ(harness.picture("Image3"), letterFile(9));
    EXPECT_EQ(harness.picture("Image11"), kCovered);
    // A tile click changes only that tile and the large picture; the chart still counts as
    // covered.
    EXPECT_EQ(harness.picture("Image29"), kCovered);

    harness.press("Image29");
    EXPECT_EQ(harness.picture("Image29"), kStar) << "pressed while covered";
    harness.release("Image29");
    EXPECT_EQ(harness.picture("Image29"), "\\hako\\abc.jpg");
    // After uncovering, the tiles show their files and not the design pictures they started with,
    // though both show the same letters.
    for (int k = 1; k <= 26; ++k)
        EXPECT_EQ(harness.picture(tileName(k)), letterFile(k));
    EXPECT_EQ(harness.picture("Image3"), letterFile(9));
}

// The covered state belongs to the toggle and is not worked out from the tiles. With all 26
// letters back by hand, the next toggle click therefore still uncovers, and only the one after it
// covers again.
TEST_P(LetterChartTest, UncoveringEveryTileByHandLeavesTheChartCovered) {
    harness.click("Image29");
    for (int k = 1; k <= 26; ++k)
        harness.click(tileName(k));
    for (int k = 1; k <= 26; ++k)
        EXPECT_EQ(harness.picture(tileName(k)), letterFile(k));
    EXPECT_EQ(harness.picture("Image29"), kCovered);

    harness.press("Image29");
    EXPECT_EQ(harness.picture("Image29"), kStar);
    harness.release("Image29");
    EXPECT_EQ(harness.picture("Image29"), "\\hako\\abc.jpg") << "the next click uncovers";
    harness.click("Image29");
    expectAllTiles(kCovered);
}

// The first toggle click paints the cover over the star on Image12, the second paints letters over
// every cover, so no trace of the unfinished press is left.
TEST_P(LetterChartTest, TwoToggleClicksRepaintStarsLeftByPressesToo) {
    harness.press("Image12");
    harness.releaseAt(5, 5);
    harness.click("Image29");
    harness.click("Image29");
    for (int k = 1; k <= 26; ++k)
        EXPECT_EQ(harness.picture(tileName(k)), letterFile(k));
}

// The look changes on the press but the state only on the click, so an unfinished press must not
// make the next click go the wrong way.
TEST_P(LetterChartTest, AToggleReleasedOffItKeepsItsPressedLookAndItsState) {
    harness.press("Image29");
    harness.releaseAt(5, 5);
    EXPECT_EQ(harness.picture("Image29"), "\\hako\\abcon.jpg");
    expectDesignedLetters();
    harness.click("Image29");
    EXPECT_EQ(harness.picture("Image29"), kCovered) << "still uncovered, so the click covers";
}

// The first half leaves the button by an unfinished press, the second by a real click. The two
// styles differ in whether a release off the button restores its picture.
TEST_P(LetterChartTest, TheBackButtonStopsTheLetterAndReturnsToTheAlphabetMenu) {
    harness.press("Image28");
    harness.releaseAt(5, 5);
    EXPECT_EQ(harness.picture("Image28"),
              GetParam().backRestoresOnMouseUp ? "\\hako\\tojiru.jpg" : "\\hako\\tojiruon.jpg");
    EXPECT_EQ(harness.front(), GetParam().id);

    harness.click("Image2");
    harness.clearLog();
    harness.click("Image28");
    EXPECT_EQ(harness.front(), "アルファベット");
    EXPECT_FALSE(harness.isOpen(GetParam().id));
    EXPECT_EQ(harness.words(GetParam().id), (Strings{"close"}));
    EXPECT_EQ(harness.words("アルファベット"), (Strings{"Close", "Open", "play"}));
}

// Leaves as much behind as a visit can: a large letter, covered tiles, a star painted over a cover
// and a toggle in its covered look. Showing the chart again must drop all of it.
TEST_P(LetterChartTest, AVisitThatEndedCoveredComesBackUncovered) {
    harness.click("Image3");
    harness.click("Image1");
    harness.click("Image29");
    harness.press("Image2");
    harness.releaseAt(5, 5);
    harness.click("Image28");
    harness.clearLog();

    harness.show(GetParam().id);
    EXPECT_EQ(harness.words(GetParam().id), (Strings{"Close", "Open", "Play"}));
    EXPECT_EQ(harness.commands().back().file, "\\ongen\\top.wav");
    expectDesignedLetters();
    EXPECT_EQ(harness.picture("Image3"), "");
    EXPECT_EQ(harness.picture("Image29"), design(abcTogglePicture()));
    // Checks the state behind the pictures: had the covered state survived the visit, this click
    // would uncover instead.
    harness.click("Image29");
    expectAllTiles(kCovered);
}

// Uses the plain fixture because it needs both charts in one test, not one chart per run.
TEST_F(ChartTest, BothChartsSayALetterWithTheSameRecording) {
    Strings heard;
    for (const char* chart : {"おおもじ", "こもじ"}) {
        enter(chart);
        harness.click("Image1");
        // Collected here at once, since entering the next chart clears the log.
        heard.push_back(harness.played().at(0));
        harness.click("Image28");
    }
    EXPECT_EQ(heard, (Strings{"\\abc\\1.wav", "\\abc\\1.wav"}));
}

} // namespace
} // namespace testing
} // namespace zarnavel

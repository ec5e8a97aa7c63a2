// The phrase buttons of ようび, どうする and なにが: inert until a word is chosen in this visit, then the
// chosen word's phrase, example or usage.
#include "lessons/picture/days_board.h"
#include "lessons/picture/pronoun_words.h"
#include "lessons/picture/pronouns_board.h"
#include "lessons/picture/tests/board_fixture.h"
#include "lessons/picture/verbs_board.h"

namespace zarnavel::testing {
namespace {

// Tests the buttons that turn a chosen word into its phrase on three boards. The usual path is a
// click on a tile to choose the word, a cleared log, a click on the phrase button, and then a look
// at both captions, the big picture and the sound. Rules the boards share run over the kButtons
// table, while file numbers and texts are checked board by board. The chosen word belongs to one
// visit, so leaving a board and entering it again makes its buttons inert. The last test checks
// the usage numbers without a board.
struct PhraseButton {
    std::string board, control, face, firstTile;
};

// The tile must have a phrase for the button beside it. On なにが that means a word with a usage, as
// the button stays hidden for the others; Image11 is such a tile.
const PhraseButton kButtons[] = {
    {"ようび", "Image25", "\\day\\ni.jpg", "Image1"},
    {"どうする", "Image25", "\\dousuru\\d1.jpg", "Image1"},
    {"どうする", "Image17", "\\dousuru\\d2.jpg", "Image1"},
    {"なにが", "Image25", "\\naniga\\tukai.jpg", "Image11"},
};

class PhraseButtonTest : public BoardTest {
  protected:
    /// Press and click with either button, then a right-button press: nothing may change.
    void expectInert(const PhraseButton& b) {
        // The state is read first and compared afterwards, so the check needs no knowledge of what
        // the board shows when it is entered.
        const std::string face = harness.picture(b.control);
        const std::string english = harness.caption("Label1"), japanese = harness.caption("Label2");
        const std::string big = harness.picture("Image3");
        harness.clearLog();
        // The button is not visible here, so there is nothing to press and its visibility is the
        // whole check.
        if (b.board == "なにが") {
            EXPECT_FALSE(harness.visible(b.control)) << "hidden until a word with a usage is chosen";
            return;
        }
        harness.press(b.control);
        EXPECT_EQ(harness.picture(b.control), face) << "not even the face";
        harness.release(b.control);
        harness.press(b.control, -1, RightButton);
        harness.release(b.control, -1, RightButton);
        EXPECT_EQ(harness.picture(b.control), face);
        EXPECT_TRUE(harness.commands().empty());
        EXPECT_TRUE(harness.picturesAsked().empty());
        EXPECT_EQ(harness.caption("Label1"), english);
        EXPECT_EQ(harness.caption("Label2"), japanese);
        EXPECT_EQ(harness.picture("Image3"), big);
    }
};

TEST_F(PhraseButtonTest, NothingHappensBeforeAWordIsChosenInThisVisit) {
    for (const PhraseButton& b : kButtons) {
        SCOPED_TRACE(b.board + " " + b.control);
        enter(b.board);
        expectInert(b);
        // Chooses a word and leaves, so that the second check proves the choice was forgotten and
        // not merely never made.
        harness.click(b.firstTile);
        harness.click("Image28");
        // Without really having left the board, the check after the next enter would say nothing
        // about a new visit.
        ASSERT_EQ(harness.front(), "word2");
        enter(b.board);
        expectInert(b);
    }
}

TEST_F(PhraseButtonTest, APressReleasedOutsideKeepsThePressedFaceUntilTheNextClick) {
    for (const PhraseButton& b : kButtons) {
        SCOPED_TRACE(b.board + " " + b.control);
        enter(b.board);
        harness.click(b.firstTile);
        harness.clearLog();
        harness.press(b.control);
        EXPECT_EQ(harness.picture(b.control), pressedPicture(b.face));
        // The point lies off the button, so this release completes no click: no sound is started
        // and the plain face is not restored.
        harness.releaseAt(500, 300);
        EXPECT_EQ(harness.picture(b.control), pressedPicture(b.face));
        EXPECT_TRUE(harness.commands().empty());
        harness.press(b.control, -1, RightButton);
        harness.release(b.control, -1, RightButton);
        EXPECT_TRUE(harness.commands().empty()) << "only the left button clicks";
        harness.click(b.control);
        EXPECT_EQ(harness.picture(b.control), b.face);
        // Three commands are what a single sound takes, so the abandoned press adds none of its
        // own.
        EXPECT_EQ(harness.words().size(), 3u);
    }
}

TEST_F(PhraseButtonTest, TheDayPhrasesAreTheFilesAfterTheWords) {
    struct Case {
        const char* tile;
        const char* word;
        const char* english;
        const char* japanese;
        const char* file;
    };
    enter("ようび");
    // A phrase's file number is the word's number plus 23: Image21 holds word 20 and plays 20 + 23
    // = 43. Tile and word numbers differ, as Image9 with word 8 shows, so the picture is listed
    // separately.
    for (const Case& c : {Case{"Image1", "\\day\\1.jpg", "on Sunday", "にちようびに", "\\day\\24.wav"},
                          Case{"Image21", "\\day\\20.jpg", "in spring", "はるに", "\\day\\43.wav"},
                          Case{"Image9", "\\day\\8.jpg", "in January", "１がつに", "\\day\\31.wav"},
                          Case{"Image24", "\\day\\23.jpg", "in winter", "ふゆに", "\\day\\46.wav"}}) {
        harness.click(c.tile);
        harness.clearLog();
        harness.click("Image25");
        EXPECT_EQ(harness.played(), (Strings{c.file}));
        EXPECT_EQ(harness.caption("Label1"), c.english);
        EXPECT_EQ(harness.caption("Label2"), c.japanese);
        EXPECT_EQ(harness.picture("Image3"), c.word) << "the word's picture stays";
        harness.click("Image25");
        // The log is not cleared between the two clicks, hence the same file twice.
        EXPECT_EQ(harness.played(), (Strings{c.file, c.file})) << "again from the start";
    }
    harness.click("Image7");
    EXPECT_EQ(harness.caption("Label1"), "Thursday");
    EXPECT_EQ(harness.caption("Label2"), "") << "a tile after a phrase shows the word alone";
    EXPECT_EQ(harness.picture("Image3"), "\\day\\5.jpg");
}

TEST_F(PhraseButtonTest, TheVerbExamplesHaveTheirOwnPictures) {
    enter("どうする");
    harness.click("Image13"); // teach
    harness.click("Image17");
    EXPECT_EQ(harness.caption("Label1"), "teach me English");
    EXPECT_EQ(harness.caption("Label2"), "わたしにえいごをおしえる");
    EXPECT_EQ(harness.picture("Image3"), "\\dousuru\\42.jpg");
    EXPECT_EQ(harness.played().back(), "\\dousuru\\42.wav");

    // Swim shows the numbering: the word is 13, its example on Image25 is 13 + 15 = 28 and the one
    // on Image17 is 13 + 30 = 43.
    harness.click("Image14"); // swim
    EXPECT_EQ(harness.caption("Label1"), "swim");
    EXPECT_EQ(harness.caption("Label2"), "");
    EXPECT_EQ(harness.picture("Image3"), "\\dousuru\\13.jpg");
    harness.clearLog();
    harness.click("Image25");
    EXPECT_EQ(harness.caption("Label1"), "I swim.");
    EXPECT_EQ(harness.caption("Label2"), "わたしは、およぐ。");
    EXPECT_EQ(harness.picture("Image3"), "\\dousuru\\28.jpg");
    EXPECT_EQ(harness.played(), (Strings{"\\dousuru\\28.wav"}));
    // The tile is not clicked again: the chosen word outlasts its first example, and the other
    // button still answers for swim.
    harness.click("Image17");
    EXPECT_EQ(harness.caption("Label1"), "swim at swimming school");
    EXPECT_EQ(harness.caption("Label2"), "スイミングスクールでおよぐ");
    EXPECT_EQ(harness.played().back(), "\\dousuru\\43.wav");

    harness.click("Image7"); // come, left of Image6
    harness.click("Image25");
    EXPECT_EQ(harness.caption("Label1"), "come to my house");
    EXPECT_EQ(harness.picture("Image3"), "\\dousuru\\20.jpg");
}

TEST_F(PhraseButtonTest, TheUsageButtonShowsForTheWordsWithAUsageOnly) {
    enter("なにが");
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE(k);
        // Image3 is the big picture, so from word 3 on the tile is one number higher: word 3 is
        // Image4 and word 20 is Image21. Words 5 and 6 are exchanged, on Image7 and Image6.
        const std::string tile = "Image" + std::to_string(k == 5 ? 7 : k == 6 ? 6 : k <= 2 ? k : k + 1);
        harness.click(tile);
        const int n = usageNumber(k);
        // A word without a usage must also hide a button left visible by the word before it.
        ASSERT_EQ(harness.visible("Image25"), n != 0);
        if (n == 0) continue;
        harness.clearLog();
        harness.click("Image25");
        const WordItem& usage = item(kPronounWords, k).usage;
        EXPECT_EQ(harness.caption("Label1"), usage.english);
        EXPECT_EQ(harness.caption("Label2"), usage.japanese);
        EXPECT_EQ(harness.picture("Image3"), "\\naniga\\" + std::to_string(n) + ".jpg");
        EXPECT_EQ(harness.played(), (Strings{"\\naniga\\" + std::to_string(n) + ".wav"}));
        EXPECT_TRUE(harness.visible("Image25"));
    }
    // The loop ends on word 20, so the captions left standing are those of its usage.
    EXPECT_EQ(harness.caption("Label1"), "You are ～.");
    EXPECT_EQ(harness.caption("Label2"), "あなたは、～です。");

    // Image15 is word 14 by the numbering above, hence 14.jpg.
    harness.click("Image15"); // mine
    EXPECT_FALSE(harness.visible("Image25"));
    EXPECT_EQ(harness.picture("Image3"), "\\naniga\\14.jpg");
    EXPECT_EQ(harness.caption("Label2"), "");
    harness.click("Image17"); // the first Hana's has a usage, the second none
    EXPECT_TRUE(harness.visible("Image25"));
    // Both tiles read Hana's in English, so the usage has to go by the word's number and not by
    // its text.
    harness.click("Image18");
    EXPECT_FALSE(harness.visible("Image25"));
    EXPECT_EQ(harness.caption("Label1"), "Hana's");

    harness.click("Image28");
    enter("なにが");
    EXPECT_FALSE(harness.visible("Image25")) << "hidden again on the next visit";
}

TEST(UsageNumbers, EightWordsInOrder) {
    Strings words;
    for (int k = 1; k <= 20; ++k) {
        // Number and text must agree both ways: a number without a text would give a button with
        // nothing to show, and a text without a number would never be reached.
        EXPECT_EQ(usageNumber(k) != 0, !item(kPronounWords, k).usage.english.empty()) << k;
        if (int n = usageNumber(k))
            words.push_back(std::to_string(n) + " " + std::string(item(kPronounWords, k).word.english));
    }
    EXPECT_EQ(words,
              (Strings{"21 my", "22 your", "23 our", "24 me", "25 Hana's", "26 am", "27 is", "28 are"}));
    // 0 lies outside the words 1 to 20 and must give the same answer as a word without a usage.
    EXPECT_EQ(usageNumber(0), 0);
}

} // namespace
} // namespace zarnavel::testing

// What every word board shares: each tile says and shows its own item, the entry state, the back button.
#include "lessons/charts/tile_board.h"
#include "lessons/picture/animal_words.h"
#include "lessons/picture/day_words.h"
#include "lessons/picture/food_words.h"
#include "lessons/picture/pronoun_words.h"
#include "lessons/picture/sonota_words.h"
#include "lessons/picture/tests/board_fixture.h"
#include "lessons/picture/thing_words.h"
#include "lessons/picture/verb_words.h"

#include <functional>

namespace zarnavel::testing {
namespace {

// Runs the same checks over eight word boards, each described by one row: its id, kind, folder,
// item count and the way to its words. Two helpers turn an item number into the names of its tile
// and word label, so the tests can loop over items without knowing a board's layout. The tests
// then click, press and release through the harness and compare captions, pictures, player
// commands and the window in front. Item numbers start at 1 throughout.
struct Board {
    std::string id;
    // True for the boards that go back to word1 and show the Japanese in Label2; false for those
    // that go back to word2 and have a Japanese label for each tile.
    bool wordsOne;
    std::string folder;
    // Counts the tiles, not the files of the folder: どうする has 15 here, though its folder holds 45
    // pictures.
    int items;
    // Added to the item number to give the file number: item 1 of そのた is file 27, because こと uses
    // 1 to 26 of the same folder.
    int fileOffset;
    // The lambdas in the table spell out their reference return type. Without it they would return
    // a copy, and the reference handed on here would dangle.
    std::function<const WordItem&(int)> word;
};

const std::vector<Board>& boards() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid for every test.
    static const std::vector<Board> all = {
        {"もの", true, "\\mono\\", 24, 0, [](int k) -> const WordItem& { return item(kThingWords, k); }},
        {"たべもの", true, "\\tabemono\\", 26, 0,
         [](int k) -> const WordItem& { return item(kFoodWords, k); }},
        {"どうぶつ", true, "\\doubutu\\", 26, 0,
         [](int k) -> const WordItem& { return item(kAnimalWords, k); }},
        {"ようび", false, "\\day\\", 23, 0, [](int k) -> const WordItem& { return item(kDayWords, k).word; }},
        {"どうする", false, "\\dousuru\\", 15, 0,
         [](int k) -> const WordItem& { return item(kVerbWords, k).verb; }},
        {"なにが", false, "\\naniga\\", 20, 0,
         [](int k) -> const WordItem& { return item(kPronounWords, k).word; }},
        {"こと", false, "\\sonota\\", 26, 0, [](int k) -> const WordItem& { return item(kNounWords, k); }},
        {"そのた", false, "\\sonota\\", 21, 26,
         [](int k) -> const WordItem& { return item(kOtherWords, k); }},
    };
    return all;
}

// The tiles skip Image3, the big picture; on the words-2 boards Image7 stands left of Image6, and on こと
// the last three tiles are Image29, Image27 and Image26.
std::string tileOf(const Board& b, int k) {
    if (b.id == "こと" && k >= 24) return k == 24 ? "Image29" : k == 25 ? "Image27" : "Image26";
    if (!b.wordsOne && (k == 5 || k == 6)) return k == 5 ? "Image7" : "Image6";
    return alphabetTile(k).name;
}

// Each tile's word label: Label3 upward in item order, but こと's last three run backwards.
std::string wordLabelOf(const Board& b, int k) {
    // 52 - k turns 24, 25 and 26 into Label28, Label27 and Label26; the general k + 2 would give
    // them the other way round.
    if (b.id == "こと" && k >= 24) return "Label" + std::to_string(52 - k);
    return "Label" + std::to_string(k + 2);
}

class WordBoardTest : public BoardTest {};

TEST_F(WordBoardTest, EveryTileSaysAndShowsItsOwnItem) {
    for (const Board& b : boards()) {
        enter(b.id);
        for (int k = 1; k <= b.items; ++k) {
            SCOPED_TRACE(b.id + " item " + std::to_string(k));
            const WordItem& w = b.word(k);
            const std::string tile = tileOf(b, k);
            EXPECT_EQ(harness.picture(tile), design(wordPicture(w)));
            // Cleared for each tile, so the exact lists below hold one click's commands, sound and
            // picture.
            harness.clearLog();
            harness.click(tile);
            EXPECT_EQ(harness.words(), (Strings{"Close", "Open", "Play"}));
            EXPECT_EQ(harness.played(), (Strings{numberedFile(b.folder, k + b.fileOffset, ".wav")}));
            EXPECT_EQ(harness.picturesAsked(), (Strings{numberedFile(b.folder, k + b.fileOffset, ".jpg")}));
            EXPECT_EQ(harness.picture("Image3"), numberedFile(b.folder, k + b.fileOffset, ".jpg"));
            EXPECT_EQ(harness.caption("Label1"), w.english);
            // On the other boards Label2 has to stay empty; their Japanese is checked below in the
            // tile's own label.
            EXPECT_EQ(harness.caption("Label2"), b.wordsOne ? w.japanese : "");
            EXPECT_EQ(harness.picture(tile), design(wordPicture(w))) << "a tile keeps its picture";
            if (!b.wordsOne) {
                EXPECT_EQ(harness.caption(wordLabelOf(b, k)), w.japanese);
            }
        }
    }
}

TEST_F(WordBoardTest, EachBoardOpensEmptyWithTheLessonJingle) {
    for (const Board& b : boards()) {
        SCOPED_TRACE(b.id);
        harness.clearLog();
        // Opened with show() because the jingle must still be in the log; after enter() the other
        // tests find no sound there.
        harness.show(b.id);
        EXPECT_EQ(harness.played(), (Strings{"\\ongen\\top.wav"}));
        EXPECT_EQ(harness.picture("Image3"), "");
        EXPECT_TRUE(harness.control("Image3").border());
        EXPECT_EQ(harness.caption("Label1"), "");
        EXPECT_EQ(harness.caption("Label2"), "");
        EXPECT_EQ(harness.control("Label1").opaque(), !b.wordsOne);
        EXPECT_EQ(harness.rect("Image28"), (Rect{944, 8, 61, 61}));
        for (int k = 1; k <= b.items; ++k)
            EXPECT_TRUE(harness.reachable(tileOf(b, k))) << k;
    }
}

TEST_F(WordBoardTest, TheSameTilePlaysItsWordAgainFromTheStart) {
    enter("どうぶつ");
    // Image18 is item 17, since the tile numbers skip Image3; hence 17.wav.
    harness.click("Image18");
    harness.click("Image18");
    // The second click sends all three commands again instead of treating the file as already
    // open.
    EXPECT_EQ(harness.words(), (Strings{"Close", "Open", "Play", "Close", "Open", "Play"}));
    EXPECT_EQ(harness.played(), (Strings{"\\doubutu\\17.wav", "\\doubutu\\17.wav"}));
    EXPECT_EQ(harness.caption("Label1"), "young brother");
    EXPECT_EQ(harness.caption("Label2"), "おとうと");
}

TEST_F(WordBoardTest, NoPressOrReleaseChangesATile) {
    for (const Board& b : boards()) {
        enter(b.id);
        const std::string tile = tileOf(b, 2);
        const std::string drawn = harness.picture(tile);
        harness.press(tile);
        EXPECT_EQ(harness.picture(tile), drawn) << b.id;
        // Letting go away from the tile must not count as a click, so no sound may follow.
        harness.releaseAt(1, 300);
        harness.press(tile, -1, RightButton);
        harness.release(tile, -1, RightButton);
        EXPECT_EQ(harness.picture(tile), drawn) << b.id;
        EXPECT_TRUE(harness.played().empty()) << b.id << ": no click, no word";
    }
}

TEST_F(WordBoardTest, TheBackButtonOfTheWordsOneKindComesUpAgainOnRelease) {
    for (const char* id : {"もの", "たべもの", "どうぶつ"}) {
        enter(id);
        harness.press("Image28");
        EXPECT_EQ(harness.picture("Image28"), "\\hako\\tojiruon.jpg") << id;
        // A release off the button restores its plain face and leaves the board in front; only the
        // full click afterwards closes it.
        harness.releaseAt(500, 300);
        EXPECT_EQ(harness.picture("Image28"), "\\hako\\tojiru.jpg") << id;
        EXPECT_EQ(harness.front(), id);
        harness.click("Image28");
        // The comparison is case-sensitive: leaving sends a lower-case close, while a tile click
        // sends Close.
        EXPECT_EQ(harness.words(id), (Strings{"close"}));
        EXPECT_EQ(harness.front(), "word1");
    }
}

TEST_F(WordBoardTest, TheBackButtonOfTheWordsTwoKindStaysPressedUntilClicked) {
    for (const char* id : {"ようび", "どうする", "なにが", "こと", "そのた"}) {
        enter(id);
        harness.press("Image28");
        harness.releaseAt(500, 300);
        // Unlike the other kind, this button keeps its pressed face after a release elsewhere,
        // although the board stays open.
        EXPECT_EQ(harness.picture("Image28"), "\\hako\\tojiruon.jpg") << id;
        EXPECT_EQ(harness.front(), id);
        harness.press("Image28", -1, RightButton);
        harness.release("Image28", -1, RightButton);
        EXPECT_EQ(harness.front(), id) << "only the left button clicks";
        harness.click("Image28");
        EXPECT_EQ(harness.words(id), (Strings{"close"}));
        EXPECT_EQ(harness.front(), "word2");
    }
}

TEST_F(WordBoardTest, ThingsOpenedFromTheLettersMenuGoBackToWordsOne) {
    harness.show("アルファベット");
    harness.show("もの");
    harness.click("Image15");
    EXPECT_EQ(harness.caption("Label1"), "TV");
    EXPECT_EQ(harness.caption("Label2"), "テレビ");
    // The way back is fixed to word1, even though the letters menu was shown before this board.
    harness.click("Image28");
    EXPECT_EQ(harness.front(), "word1");
    // The board is really closed, not just behind word1, and the next show() must not bring back
    // the last word or picture.
    EXPECT_FALSE(harness.isOpen("もの"));

    harness.show("もの");
    EXPECT_EQ(harness.caption("Label1"), "") << "the next visit starts empty";
    EXPECT_EQ(harness.picture("Image3"), "");
}

} // namespace
} // namespace zarnavel::testing

// いくつ: each add puts one more item into its row and shows and says the counted phrase; for two or more
// items the plural follows 600 ms after the number.
#include "lessons/counting/count_nouns.h"
#include "lessons/counting/counting_board.h"
#include "lessons/counting/tests/counting_fixture.h"

namespace zarnavel::testing {
namespace {

// Gives Image61 to Image66 for rows 1 to 6, the same names the fixture's clickNoun builds for
// itself; the tests mix the two, so both must keep the same base of 60.
std::string add(int n) {
    return "Image" + std::to_string(60 + n);
}
// Image67 to Image72, directly after the add buttons: an n of 7 passed to add would name row 1's
// reset.
std::string reset(int n) {
    return "Image" + std::to_string(66 + n);
}

class CountingBoardTest : public CountingTest {
  protected:
    CountingBoardTest() { enter("いくつ"); }
    std::string slotPicture(int n, int j) const {
        TileRef s = CountingBoard::slot(n, j);
        return h.picture(s.name, s.index);
    }
    /// How many slots of row n show a picture; fails where a picture stands after a gap.
    int filled(int n) const {
        int count = 0;
        // At slot j the slots before it must have given a count of j - 1. Pictures in slots 1 and
        // 3 alone fail at j = 3, where the count is 1 and 2 is expected. The check is an EXPECT,
        // so the loop runs on and still returns the number of pictures.
        for (int j = 1; j <= 10; ++j)
            if (!slotPicture(n, j).empty()) {
                EXPECT_EQ(count, j - 1) << "row " << n << " has a gap before slot " << j;
                EXPECT_EQ(slotPicture(n, j), countNoun(n).itemPicture);
                ++count;
            }
        return count;
    }
    Strings labels() const { return captions(3); }
};

TEST_F(CountingBoardTest, ARowFillsToTenAndTheEleventhClickOnlyPutsTheFaceBack) {
    h.press(add(1));
    EXPECT_EQ(h.picture(add(1)), "\\ikutsu\\usagion.jpg");
    h.release(add(1));
    EXPECT_EQ(h.picture(add(1)), "\\ikutsu\\usagi.jpg");
    EXPECT_EQ(filled(1), 1);
    EXPECT_EQ(labels(), (Strings{"a rabbit", "１わのうさぎ（うさぎは、１わ・２わとかぞえる。）",
                                 "「１わの～」は「a」をつける。"}));
    EXPECT_EQ(h.played(), Strings{"\\ikutsu\\17.wav"});
    // enter emptied the log, so these three commands all come from the single add.
    EXPECT_EQ(h.words("いくつ"), (Strings{"Close", "Open", "Play"}));
    EXPECT_FALSE(h.timer("Timer1").enabled()) << "one item has no plural";

    // Starts at 2 because the press and release above already put in the first item; k is
    // therefore both the row's new count and the number to be spoken.
    for (int k = 2; k <= 10; ++k) {
        SCOPED_TRACE(k);
        h.clearLog();
        h.click(add(1));
        EXPECT_EQ(filled(1), k);
        EXPECT_EQ(labels(), (Strings{countedPhrase(1, k), japaneseCountedPhrase(1, k, true),
                                     "２わよりおおいときは、「rabbit」に「s」をつけて「rabbits」になる。"}));
        EXPECT_EQ(h.played(), Strings{std::string(countWord(k).numberSound)});
        // 599 ms and then 1 ms pin the plural to exactly 600 ms. Waiting it out also leaves
        // nothing pending when the next pass clears the log.
        h.advance(599);
        EXPECT_EQ(h.played().size(), 1u);
        h.advance(1);
        EXPECT_EQ(h.played(), (Strings{std::string(countWord(k).numberSound), "\\ikutsu\\11.wav"}));
        // The timer fires once: it is off again as soon as the plural has started.
        EXPECT_FALSE(h.timer("Timer1").enabled());
    }
    EXPECT_EQ(labels()[0], "ten rabbits");

    h.clearLog();
    h.press(add(1));
    h.release(add(1));
    EXPECT_EQ(h.picture(add(1)), "\\ikutsu\\usagi.jpg");
    EXPECT_EQ(filled(1), 10);
    EXPECT_EQ(labels()[0], "ten rabbits");
    // words() lists Open and Close as well as Play, so this is stricter than finding no recording.
    EXPECT_TRUE(h.words().empty()) << "no sound for a full row";
    EXPECT_FALSE(h.timer("Timer1").enabled());
}

TEST_F(CountingBoardTest, EachNounHasItsOwnOneItemTextAndNotes) {
    struct Pin {
        int n;
        const char* one; ///< Label2 at one item
        const char* singularNote;
        const char* pluralNote;
    };
    // The notes and the one-item text are written out here and not built with the helpers, because
    // the counter changes its reading with the number: １ぽん but ２ほん, １つ but ２こ.
    for (Pin pin :
         {Pin{3, "１ぽんのにんじん", "「１ぽんの～」は「a」をつける。",
              "２ほんよりおおいときは、「carrot」に「s」をつけて「carrots」になる。"},
          Pin{4, "１つのりんご", "「a,i,u,e,o」ではじまるものは「１つの～」は「a」ではなく「an」をつける。",
              "２こよりおおいときは、「apple」に「s」をつけて「apples」になる。"},
          Pin{5, "１つのキャンディー", "「１つの～」は「a」をつける。",
              "２こよりおおいときは、「candy」が「candies」になる。"}}) {
        SCOPED_TRACE(pin.n);
        h.click(add(pin.n));
        EXPECT_EQ(labels(), (Strings{countedPhrase(pin.n, 1), pin.one, pin.singularNote}));
        h.click(add(pin.n));
        EXPECT_EQ(labels()[2], pin.pluralNote);
    }
    // Row 4 still holds the two apples from the loop, so seven more make nine, the last count here
    // that takes つ; the tenth click moves on to １０こ.
    clickNoun(4, 7);
    EXPECT_EQ(labels()[1], "９つのりんご");
    h.click(add(4));
    EXPECT_EQ(labels(), (Strings{"ten apples", "１０このりんご",
                                 "２こよりおおいときは、「apple」に「s」をつけて「apples」になる。"}));
    // Two candies from the loop and eight more make ten.
    clickNoun(5, 8);
    EXPECT_EQ(labels()[1], "１０このキャンディー");
    clickNoun(6, 3);
    EXPECT_EQ(labels(), (Strings{"three mice", "３びきのねずみ",
                                 "２ひきよりおおいときは、「mouse」が「mice」になる。"}));
}

TEST_F(CountingBoardTest, RowsCountApartAndAResetOfAnyRowEmptiesTheLabels) {
    for (int n = 1; n <= 6; ++n)
        clickNoun(n, 10);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(filled(n), 10) << "sixty pictures at once";

    h.click(reset(3));
    h.click(reset(5));
    h.click(add(3));
    h.click(add(3));
    // Row 1 still holds ten, so this click must leave the carrots' captions standing.
    h.click(add(1)); // a full row: refused
    EXPECT_EQ(labels()[0], "two carrots");
    h.press(reset(6));
    EXPECT_EQ(h.picture(reset(6)), "\\hako\\reseton.jpg");
    h.release(reset(6));
    EXPECT_EQ(h.picture(reset(6)), "\\hako\\reset.jpg");
    EXPECT_EQ(labels(), Strings(3, "")) << "a row not on display empties them too";
    // Row 3 went from ten to none and then up by two; rows 5 and 6 were emptied and not refilled;
    // the refused click left row 1 at ten.
    EXPECT_EQ((std::vector<int>{filled(1), filled(2), filled(3), filled(4), filled(5), filled(6)}),
              (std::vector<int>{10, 10, 2, 10, 0, 0}));
    h.click(add(5));
    EXPECT_EQ(labels()[0], "a candy");
    // The candy and the emptied captions in between don't disturb row 3: its two carrots become
    // three.
    h.click(add(3));
    EXPECT_EQ(labels()[0], "three carrots") << "each row goes on from its own count";
}

TEST_F(CountingBoardTest, TwoPluralAddsWithin600msGiveOnePluralForTheLaterRow) {
    // Brings both rows to one item, so that the next add in each is a second item and owes a
    // plural.
    h.click(add(1));
    h.click(add(2));
    h.clearLog();
    int64_t first = h.now();
    h.click(add(1));
    h.advance(300);
    h.click(add(2));
    // 300 + 299 puts the clock at 599 ms after the first plural add, with both numbers heard and
    // no noun yet.
    h.advance(299);
    EXPECT_EQ(h.played(), (Strings{"\\ikutsu\\2.wav", "\\ikutsu\\2.wav"}));
    h.advance(1);
    // A countdown of the second add's own would end at 900 ms; running on past that shows there is
    // none. The second add changes which noun is due but not when.
    h.advance(1000);
    EXPECT_EQ(heard(first), (Strings{"0 \\ikutsu\\2.wav", "300 \\ikutsu\\2.wav", "600 \\ikutsu\\12.wav"}))
        << "600 ms after the first";
}

TEST_F(CountingBoardTest, ARowResetLeavesThePendingPluralToPlay) {
    clickNoun(6, 2);
    h.advance(200);
    h.click(reset(6));
    EXPECT_EQ(filled(6), 0);
    EXPECT_EQ(labels(), Strings(3, ""));
    EXPECT_TRUE(h.timer("Timer1").enabled());
    // 200 ms before the reset and 400 after it make up the 600 ms from the second mouse.
    h.advance(400);
    // The log was not cleared, so the adds' own recordings stand before the plural.
    EXPECT_EQ(h.played().back(), "\\ikutsu\\16.wav");
}

// A one-item add cancels a plural still due, which would otherwise follow its singular phrase.
TEST_F(CountingBoardTest, AOneItemAddDropsThePendingPlural) {
    clickNoun(1, 2);
    h.advance(200);
    h.clearLog();
    h.click(add(2));
    EXPECT_EQ(h.played(), Strings{"\\ikutsu\\18.wav"});
    EXPECT_FALSE(h.timer("Timer1").enabled());
    h.advance(2000);
    EXPECT_EQ(h.played(), Strings{"\\ikutsu\\18.wav"}) << "no plural after a book";

    h.clearLog();
    int64_t third = h.now();
    // The plural comes 600 ms after this click, with nothing left over from the countdown that the
    // book cancelled.
    h.click(add(1)); // three rabbits: a fresh countdown
    h.advance(600);
    EXPECT_EQ(heard(third), (Strings{"0 \\ikutsu\\3.wav", "600 \\ikutsu\\11.wav"}));
}

TEST_F(CountingBoardTest, APressReleasedOutsideKeepsThePressedFaceUntilTheNextClick) {
    h.press(add(2));
    // The point lies off the button, so the press changes the face but adds no item.
    h.releaseAt(600, 40);
    h.press(reset(2));
    h.releaseAt(600, 40);
    EXPECT_EQ(h.picture(add(2)), "\\ikutsu\\honon.jpg");
    EXPECT_EQ(h.picture(reset(2)), "\\hako\\reseton.jpg");
    EXPECT_EQ(filled(2), 0);
    EXPECT_TRUE(h.words().empty());
    h.click(add(2));
    EXPECT_EQ(h.picture(add(2)), "\\ikutsu\\hon.jpg");
    EXPECT_EQ(filled(2), 1);
}

TEST_F(CountingBoardTest, LeavingDropsThePendingPluralAndTheBoardIsFreshOnReturn) {
    clickNoun(4, 4);
    h.clearLog();
    h.press("Image73");
    EXPECT_EQ(h.picture("Image73"), "\\hako\\tojiruon.jpg");
    h.release("Image73");
    EXPECT_EQ(h.front(), "かず");
    EXPECT_EQ(h.words("いくつ"), Strings{"close"});
    h.advance(1000);
    // いくつ itself sent nothing but its close, so title.wav belongs to another screen; the plural of
    // the four apples would have shown up beside it.
    EXPECT_EQ(h.played(), Strings{"\\ongen\\title.wav"}) << "the plural due after leaving is never heard";

    // On the menu, Image6 is the button that leads back here. The check after it is an ASSERT
    // because the same image names would otherwise be read from the wrong screen.
    h.click("Image6");
    ASSERT_EQ(h.front(), "いくつ");
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(filled(n), 0);
        // The "design:" prefix tells an untouched face from one put back after a click, which
        // reads as a plain file path.
        EXPECT_EQ(h.picture(add(n)), "design:" + countNounFace(n));
    }
    EXPECT_EQ(labels(), Strings(3, ""));
    h.clearLog();
    // Four apples stood here before leaving; a count carried over would give five, not one.
    h.click(add(4));
    EXPECT_EQ(labels()[0], "an apple");
    EXPECT_EQ(h.played(), Strings{"\\ikutsu\\20.wav"});
}

} // namespace
} // namespace zarnavel::testing

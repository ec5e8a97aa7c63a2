// かく: letters into nine slots, the end key, the capital J of Japan, xylophone without an end key and the
// shorter wrong-answer pause.
#include "lessons/sentence_building/tests/builder_fixture.h"
#include "lessons/sentence_building/word_speller.h"

namespace zarnavel::testing {
namespace {

constexpr int kEnd = WordSpeller::kEndKey;

// Each test begins on the entered screen; start(n) then puts up item n, so the numbers given to
// place can be checked against that row of the speller's items.
class SpellerTest : public BuilderTest {
  protected:
    SpellerTest() { enter("かく"); }
};

TEST_F(SpellerTest, KeysAreLettersByTheirPlaceInTheAlphabetAndTheEndKeyShowsNothing) {
    EXPECT_EQ(h.caption("Label21"), "z");
    EXPECT_EQ(h.caption("Label26"), "n");
    EXPECT_EQ(h.caption("Label50"), "←");
    // The ninth slot's left edge follows from the layout's step: 16 + 96 * 8 = 784.
    EXPECT_EQ(h.rect("Label22"), (Rect{784, 280, 97, 97})) << "Label22 is slot 9";
    EXPECT_EQ(h.control("Label22").font().points, 60);
    EXPECT_EQ(h.control("Label21").font().points, 48);
    EXPECT_EQ(h.rect("Image2"), (Rect{40, 8, 257, 257}));

    start(26);
    EXPECT_EQ(h.caption("Label1"), "しまうま");
    EXPECT_EQ(h.picture("Image2"), "\\abcmono\\26.jpg");
    h.clearLog();
    // 26, 5, 2, 18, 1 spells zebra; the word stays open because neither the end key nor a ninth
    // letter has come.
    place({26, 5, 2, 18, 1});
    EXPECT_EQ(heard().front().file, "\\abc\\26.wav") << "z is Label21";
    EXPECT_FALSE(pausing()) << "a word without the end key waits for more keys";
    EXPECT_EQ(builder().acceptingAnswers, 1);
    place({kEnd});
    EXPECT_EQ(slots(), (Strings{"z", "e", "b", "r", "a", "", "", "", ""}));
    EXPECT_EQ(heard().size(), 6u) << "five letters and the verdict; the end key is silent";
    EXPECT_EQ(stars(), std::vector<int>{1});
    // The word's own recording follows one second after the right verdict and comes from the
    // picture folder, not from the letters' folder.
    h.advance(1000);
    EXPECT_EQ(heard().back(), (Heard{"\\abcmono\\26.wav", 1000}));
}

TEST_F(SpellerTest, OnlyJapanPutsACapitalJIntoTheFirstSlot) {
    start(10);
    place({10, 1, 16, 1, 14});
    EXPECT_EQ(slots()[0], "J");
    place({kEnd});
    EXPECT_EQ(stars(), std::vector<int>{1}) << "judged by index, not by what slot 1 shows";

    // The capital needs item 10 and slot 1 together: the same key shows a small j in slot 2 of
    // item 10 and in slot 1 of item 9.
    start(10);
    place({1, 10});
    EXPECT_EQ(slots()[1], "j");
    start(9);
    place({10});
    EXPECT_EQ(slots()[0], "j");
    EXPECT_EQ(h.caption("Label1"), "インク");
}

TEST_F(SpellerTest, XylophoneIsJudgedAtItsNinthLetterAndNineOtherLettersAreWrong) {
    start(24);
    place({24, 25, 12, 15, 16, 8, 15, 14});
    EXPECT_FALSE(pausing());
    h.clearLog();
    place({5});
    EXPECT_EQ(stars(), std::vector<int>{1});
    EXPECT_EQ(slots()[8], "e");
    EXPECT_EQ(heard(), (std::vector<Heard>{{"\\abc\\5.wav", h.now()}, {"\\ongen\\yes.wav", h.now()}}))
        << "the verdict cuts off the last letter's name";
    h.advance(5000);

    start(14);
    // notebook has eight letters, so a second k takes the ninth slot, where the item has 27; the
    // full row is then judged and is wrong.
    place({14, 15, 20, 5, 2, 15, 15, 11});
    EXPECT_FALSE(pausing());
    place({11});
    EXPECT_TRUE(h.timer("Timer2").enabled()) << "notebook needs its end key in slot 9";
}

TEST_F(SpellerTest, TheEndKeyFirstOrTooEarlyIsWrongAndTheNextQuestionComesAfterTwoSeconds) {
    start(1);
    h.clearLog();
    place({kEnd});
    EXPECT_EQ(slots()[0], "");
    EXPECT_EQ(heard(), (std::vector<Heard>{{"\\ongen\\no.wav", 0}}));
    nextItem(h, builder(), 1);
    h.advance(1999);
    EXPECT_EQ(builder().questionNumber, 1);
    h.advance(1);
    EXPECT_EQ(heard().back(), (Heard{"\\ongen\\piko.wav", 2000}));
    // Measured against apple, the end key comes where 12 belongs; the longer try below puts a
    // second 5 where 27 belongs.
    place({1, 16, 16, kEnd});
    EXPECT_TRUE(h.timer("Timer2").enabled());
    h.advance(2000);
    place({1, 16, 16, 12, 5, 5, kEnd});
    EXPECT_TRUE(h.timer("Timer2").enabled()) << "an extra letter";
}

TEST_F(SpellerTest, TheScoreComesTwoPointOneSecondsAfterALastWrongAnswer) {
    start(2);
    // Nine wrong answers, each followed by its full pause of 2000, bring up the tenth question,
    // which is the last.
    for (int q = 1; q <= 9; ++q) {
        place({kEnd});
        h.advance(2000);
    }
    h.clearLog();
    place({kEnd});
    // The score needs 100 more than the usual pause of 2000, so at 2099 its label is still empty.
    h.advance(2099);
    EXPECT_EQ(h.caption("Label66"), "");
    h.advance(1);
    EXPECT_EQ(h.caption("Label66"), "0");
    EXPECT_EQ(heard().back(), (Heard{"\\ongen\\yes.wav", h.now()}));
}

TEST_F(SpellerTest, TheEraserStartsTheWordAgainFromSlotOne) {
    start(3);
    place({3, 1});
    h.click("Image15");
    EXPECT_EQ(slots(), Strings(9, ""));
    place({3, 1, 18, kEnd});
    EXPECT_EQ(stars(), std::vector<int>{1});
    EXPECT_EQ(h.caption("Label1"), "くるま") << "the speller's own prompt";
}

} // namespace
} // namespace zarnavel::testing

// The builder's game on ビーかく: questions, placing and judging, the pauses, the score and the guards.
#include "art/drawing_keys.h"
#include "art/keys.h"
#include "lessons/sentence_building/tests/builder_fixture.h"

namespace zarnavel::testing {
namespace {

// Words are given by index; 44 is "." and 45 is "?", and both judge at once. Questions are drawn
// at random, so tests fix the item through start() for the first question and nextItem() for a
// later one. buildRight() is right for item 1 only.
class BeBuilderTest : public BuilderTest {
  protected:
    // Each test gets its own fixture, so each begins on a freshly entered screen with no game
    // started.
    BeBuilderTest() { enter("ビーかく"); }
    /// Item 1 built right, "This is a pen ."
    void buildRight() { place({1, 10, 12, 26, 44}); }
    /// Judged wrong at once: "." first.
    void buildWrong() { place({44}); }
};

TEST_F(BeBuilderTest, EntryShowsTheBlankDesignAndOnlyStartResetAndBackAct) {
    EXPECT_EQ(heard(), std::vector<Heard>{});
    EXPECT_EQ(slots(), Strings(6, ""));
    EXPECT_EQ(h.caption("Label1"), "");
    EXPECT_EQ(h.caption("Label66"), "");
    EXPECT_EQ(h.picture("Image2"), "");
    EXPECT_FALSE(h.visible("Label64"));
    EXPECT_FALSE(h.visible("Label65"));
    EXPECT_EQ(h.picture("Image13"), "design:" + art::startFace());
    EXPECT_EQ(h.picture("Image15"), "design:" + art::eraser());
    // Label numbers do not follow word indexes, so a word's control has to be looked up in the
    // word table.
    EXPECT_EQ(h.caption("Label28"), "and") << "Label28 is word 46";
    EXPECT_EQ(h.caption("Label53"), "?");
    EXPECT_EQ(h.rect("Label49"), (Rect{352, 704, 185, 49}));
    EXPECT_EQ(h.control("Label49").backColor(), kLightGreen);
    EXPECT_EQ(h.rect("Label7"), (Rect{808, 240, 153, 49}));
    EXPECT_EQ(h.rect("Label2").left + h.rect("Label2").width, h.rect("Label3").left + 1)
        << "neighbouring slot borders share a pixel";
    // Words and the eraser are tried before Start, while load() has left acceptingAnswers at 0.
    // The ten seconds would bring out a timer that was running.
    place({1, 10});
    h.click("Image15");
    h.advance(10000);
    EXPECT_EQ(heard(), std::vector<Heard>{});
    EXPECT_EQ(slots(), Strings(6, ""));
}

// Follows one right answer along the clock, with the verdict at 0: the first reward tick at 1000
// ms and the next question at 5000 ms. Stopping 1 ms short of each pins down the exact moment.
TEST_F(BeBuilderTest, ARightSentenceEarnsTheStarTheModelSentenceAndTenPointsThenTheNextQuestion) {
    start(2);
    EXPECT_EQ(heard(), (std::vector<Heard>{{"\\ongen\\piko.wav", 0}}));
    EXPECT_EQ(h.caption("Label1"), "これは、りんごです。");
    EXPECT_EQ(h.picture("Image2"), "\\bekaku\\2.jpg");
    EXPECT_EQ(marked(), std::vector<int>{1});
    // Clears the beep of the question, so the list below holds just the sounds of building and
    // judging.
    h.clearLog();

    place({1, 10, 13, 27});
    EXPECT_EQ(slots(), (Strings{"This", "is", "an", "apple", "", ""}));
    place({44});
    EXPECT_EQ(slots(), (Strings{"This", "is", "an", "apple", ".", ""}));
    EXPECT_EQ(heard(), (std::vector<Heard>{{"\\bekaku\\1.wav", 0},
                                           {"\\bekaku\\10.wav", 0},
                                           {"\\bekaku\\13.wav", 0},
                                           {"\\bekaku\\27.wav", 0},
                                           {"\\ongen\\yes.wav", 0}}))
        << "the mark has no sound; the verdict follows at once";
    EXPECT_EQ(stars(), std::vector<int>{1});
    EXPECT_EQ(builder().acceptingAnswers, 0);
    h.clearLog();

    h.advance(999);
    EXPECT_EQ(builder().score, 0);
    h.advance(1);
    EXPECT_EQ(heard(), (std::vector<Heard>{{"\\be-2\\4.wav", 1000}}));
    EXPECT_EQ(builder().score, 10);
    EXPECT_EQ(h.caption("Label66"), "") << "the score shows only at the end";

    // The item must be fixed before the clock reaches tick 5, because the draw happens inside that
    // tick.
    nextItem(h, builder(), 7);
    h.advance(3999);
    EXPECT_EQ(slots()[4], ".") << "the sentence stays until the next question";
    h.advance(1);
    EXPECT_EQ(heard().back(), (Heard{"\\ongen\\piko.wav", 5000}));
    EXPECT_EQ(slots(), Strings(6, ""));
    EXPECT_EQ(marked(), std::vector<int>{2});
    EXPECT_EQ(stars(), std::vector<int>{1});
    EXPECT_EQ(h.caption("Label1"), "あれは、あなたのとりではありません。");
    EXPECT_TRUE(h.visible("Label65"));
    EXPECT_FALSE(h.visible("Label64"));
    // The finished reward must leave its timer off and its count at 0, or the next right answer
    // would not start from tick 1.
    EXPECT_FALSE(h.timer("Timer1").enabled());
    EXPECT_EQ(builder().rewardTick, 0);
    EXPECT_EQ(builder().acceptingAnswers, 1);
}

TEST_F(BeBuilderTest, AWrongSentenceGetsOnlyTheWrongSoundAndTheNextQuestionAfterFourSeconds) {
    start(4);
    EXPECT_TRUE(h.visible("Label64")) << "a question target shows the question mark";
    h.clearLog();
    place({10, 1, 12, 29, 44}); // "Is this a rabbit ." for "?"
    EXPECT_EQ(heard().back(), (Heard{"\\ongen\\no.wav", 0}));
    EXPECT_EQ(stars(), std::vector<int>{});
    h.advance(3999);
    EXPECT_EQ(slots(), (Strings{"Is", "this", "a", "rabbit", ".", ""})) << "no correction";
    // Four words spoken and the wrong sound; "?" or "." adds none. A sixth entry would mean that a
    // model sentence was played.
    EXPECT_EQ(heard().size(), 5u);
    // Item 15 is a plain statement, so the question mark of item 4 has to vanish when it is asked.
    nextItem(h, builder(), 15);
    h.advance(1);
    EXPECT_EQ(heard().back(), (Heard{"\\ongen\\piko.wav", 4000}));
    EXPECT_EQ(builder().score, 0);
    EXPECT_EQ(builder().questionNumber, 2);
    EXPECT_FALSE(h.visible("Label64"));
    EXPECT_FALSE(h.timer("Timer2").enabled());
}

// One sentence to build for an item: the last entry of words must bring the verdict, and no
// earlier one may.
struct JudgeCase {
    const char* what;
    int item;
    std::vector<int> words;
    bool right;
};

TEST_F(BeBuilderTest, ASentenceIsJudgedOnlyAtItsPunctuationOrItsLastSlotWithTheZerosAfterIt) {
    // Item 1's target is 1 10 12 26 44 and a zero. The extra word gives 1 10 12 26 26 44, which
    // differs at the fifth slot; six words without a mark are judged because the slots are full.
    const JudgeCase cases[] = {
        {"five elements, judged at the mark", 1, {1, 10, 12, 26, 44}, true},
        {"closed early", 1, {1, 10, 12, 44}, false},
        {"the other mark", 1, {1, 10, 12, 26, 45}, false},
        {"a mark first", 1, {45}, false},
        {"an extra word before the mark", 1, {1, 10, 12, 26, 26, 44}, false},
        {"six words without a mark", 1, {1, 10, 12, 26, 26, 26}, false},
        {"six elements, the mark in the last slot", 3, {1, 10, 20, 14, 28, 44}, true},
        {"six words where the sixth should be the mark", 3, {1, 10, 20, 14, 28, 28}, false},
        {"a question", 4, {10, 1, 12, 29, 45}, true},
        {"another order", 4, {1, 10, 12, 29, 45}, false},
    };
    for (const JudgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case clears the stars, so a right sentence always shows its star in
        // cell 1.
        start(c.item);
        for (size_t i = 0; i + 1 < c.words.size(); ++i) {
            placeWord(h, builder(), c.words[i]);
            EXPECT_FALSE(pausing()) << "judged early, at word " << i + 1;
        }
        // Drops the sounds of the earlier words; the last click may still speak its word, but the
        // verdict comes after it and is the last entry.
        h.clearLog();
        placeWord(h, builder(), c.words.back());
        EXPECT_EQ(heard().back().file, c.right ? "\\ongen\\yes.wav" : "\\ongen\\no.wav");
        EXPECT_EQ(h.timer(c.right ? "Timer1" : "Timer2").enabled(), true);
        EXPECT_EQ(stars(), c.right ? std::vector<int>{1} : std::vector<int>{});
        std::string before = slots()[5];
        place({26});
        EXPECT_EQ(slots()[5], before) << "nothing is placed after the verdict";
    }
}

TEST_F(BeBuilderTest, TheFirstSlotShowsTheCapitalFormAndLaterSlotsTheLabels) {
    start(1);
    // Word 1 is placed twice to show both of its forms, while "I" and the names look the same in
    // later slots. The sixth word fills the row, so the game is then started afresh.
    place({1, 1, 5, 21, 18, 44});
    EXPECT_EQ(slots(), (Strings{"This", "this", "I", "Hana", "Hana's", "."}));
    start(1);
    place({5, 21, 41});
    EXPECT_EQ(slots(), (Strings{"I", "Hana", "Australia", "", "", ""}));
    start(1);
    place({21});
    EXPECT_EQ(slots()[0], "Hana");
    start(1);
    // With the log emptied after Start, a lone "." must leave the wrong sound and nothing else.
    h.clearLog();
    place({44});
    EXPECT_EQ(slots()[0], ".");
    EXPECT_EQ(heard(), (std::vector<Heard>{{"\\ongen\\no.wav", 0}})) << "a mark has no word sound";
}

TEST_F(BeBuilderTest, TheEraserEmptiesTheSlotsForTheSameSentence) {
    start(15);
    // Five words without a mark leave the sixth slot free; one more would have been judged and
    // closed the eraser.
    place({5, 9, 21, 21, 21});
    h.clearLog();
    h.click("Image15");
    EXPECT_EQ(heard(), (std::vector<Heard>{{"\\ongen\\point.wav", 0}}));
    EXPECT_EQ(slots(), Strings(6, ""));
    EXPECT_EQ(h.picture("Image15"), "design:" + art::eraser()) << "no pressed face";
    EXPECT_EQ(h.caption("Label1"), "わたしは、はなです。");
    EXPECT_EQ(marked(), std::vector<int>{1});
    place({12});
    EXPECT_EQ(slots()[0], "A") << "the next word goes to slot 1, capitalised";
    h.click("Image15");
    // The first attempt had word 21 in slot 5. Had it survived the erasing, the built list would
    // be 5 9 21 44 21 0 and would fail against a target that ends in zeros.
    place({5, 9, 21, 44});
    EXPECT_EQ(stars(), std::vector<int>{1}) << "nothing of the longer sentence is left behind";
}

TEST_F(BeBuilderTest, NothingButStartResetAndBackActsInThePausesAfterTheScoreOrAfterReset) {
    // Clicks two words and the eraser without moving the clock, then expects slots, word count and
    // sounds unchanged. The state is taken at the call, so it serves for full slots as well as
    // empty ones.
    auto inert = [this](const char* when) {
        SCOPED_TRACE(when);
        Strings before = slots();
        int count = builder().wordCount;
        h.clearLog();
        place({1, 10});
        h.click("Image15");
        EXPECT_EQ(slots(), before);
        EXPECT_EQ(builder().wordCount, count);
        EXPECT_EQ(heard(), std::vector<Heard>{});
    };
    start(1);
    buildRight();
    inert("the right pause");
    // Five seconds see the whole reward out, so the next click answers question 2.
    h.advance(5000);
    buildWrong();
    inert("the wrong pause");
    for (int q = 2; q <= 10; ++q) {
        h.advance(5000);
        buildWrong();
    }
    h.advance(5000);
    // One right answer in the game gives 10 points.
    ASSERT_EQ(h.caption("Label66"), "10");
    inert("after the score");

    start(1);
    place({1, 10});
    h.clearLog();
    h.click("Image14");
    EXPECT_EQ(h.picture("Image14"), "\\hako\\reset.jpg");
    // A single close command: Reset stops the sound that was playing and starts none.
    EXPECT_EQ(h.words(), Strings{"close"});
    EXPECT_EQ(slots(), Strings(6, ""));
    EXPECT_EQ(h.caption("Label1"), "");
    EXPECT_EQ(h.picture("Image2"), "");
    EXPECT_EQ(marked(), std::vector<int>{});
    inert("after Reset");
    // Longer than the reward or the wrong pause, so a timer that Reset had left running would be
    // heard here.
    h.advance(10000);
    EXPECT_EQ(heard(), std::vector<Heard>{}) << "Reset asks no question";
}

TEST_F(BeBuilderTest, ResetInAPauseStopsItAndHidesTheMark) {
    start(3);
    ASSERT_TRUE(h.visible("Label65"));
    // Fills the sixth slot with the mark and is right, so Reset falls into the reward pause before
    // its first tick.
    place({1, 10, 20, 14, 28, 44});
    h.click("Image14");
    EXPECT_FALSE(h.visible("Label65"));
    EXPECT_EQ(stars(), std::vector<int>{});
    h.clearLog();
    // Long enough for both things the stopped reward would have done: the points at one second and
    // a new question at five.
    h.advance(10000);
    EXPECT_EQ(heard(), std::vector<Heard>{});
    EXPECT_EQ(builder().score, 0);
    EXPECT_EQ(builder().questionNumber, 0);
}

TEST_F(BeBuilderTest, StartBeforeTheFirstRewardTickLosesThatAnswersPoints) {
    start(1);
    buildRight();
    // Half a second is short of the first tick, where the points are added.
    h.advance(500);
    h.clearLog();
    start(2);
    EXPECT_EQ(h.words(), (Strings{"close", "Close", "Open", "Play"})) << "the player stops, then the beep";
    EXPECT_EQ(h.picture("Image13"), "\\hako\\start.jpg");
    EXPECT_EQ(stars(), std::vector<int>{});
    EXPECT_EQ(marked(), std::vector<int>{1});
    // Takes the clock past the moment the old game's first tick was due, so a reward that survived
    // Start would show in the log and the score.
    h.advance(3000);
    EXPECT_EQ(heard(), (std::vector<Heard>{{"\\ongen\\piko.wav", 500}})) << "no model sentence";
    EXPECT_EQ(builder().score, 0);
    EXPECT_EQ(builder().questionNumber, 1);
    EXPECT_EQ(builder().acceptingAnswers, 1);
}

struct FinalCase {
    bool lastRight;
    int rightAnswers;
    // A right last answer takes five ticks of 1000 ms plus Timer3's 100, so 5100; a wrong one
    // takes 4000 plus 100, so 4100.
    int64_t scoreAfter; // from the last verdict
    const char* score;
};

TEST_F(BeBuilderTest, TheTenthQuestionEndsInTheScoreWithTheYesSoundWhateverItIs) {
    // In the last case questions 1 to 7 are right and 8 to 10 wrong, giving 70.
    const FinalCase cases[] = {{true, 10, 5100, "100"}, {false, 0, 4100, "0"}, {false, 7, 4100, "70"}};
    for (const FinalCase& c : cases) {
        SCOPED_TRACE(c.score);
        start(1);
        std::vector<int> right;
        for (int q = 1; q <= 10; ++q) {
            // The tenth answer is set separately because it decides how long the score takes to
            // appear.
            bool isRight = q == 10 ? c.lastRight : q <= c.rightAnswers;
            // Fixes item 1 for the draw at the end of this round, since buildRight() fits that
            // item only.
            nextItem(h, builder(), 1);
            if (isRight) {
                buildRight();
                right.push_back(q);
            } else {
                buildWrong();
            }
            EXPECT_EQ(marked(), std::vector<int>{q});
            // The tenth verdict is not waited out here, so that the delay to the score can be
            // measured from it below.
            if (q < 10) h.advance(isRight ? 5000 : 4000);
        }
        EXPECT_EQ(stars(), right);
        h.clearLog();
        int64_t verdict = h.now();
        h.advance(c.scoreAfter - 1);
        EXPECT_EQ(h.caption("Label66"), "");
        h.advance(1);
        EXPECT_EQ(h.caption("Label66"), c.score);
        EXPECT_EQ(heard().back(), (Heard{"\\ongen\\yes.wav", verdict + c.scoreAfter}));
        EXPECT_EQ(marked(), std::vector<int>{10}) << "No.10 stays marked";
        EXPECT_EQ(stars(), right);
        // A further minute shows that the score ends the game: no eleventh question and no timer
        // still running.
        h.advance(60000);
        EXPECT_EQ(builder().questionNumber, 10);
        EXPECT_FALSE(h.timer("Timer1").enabled() || h.timer("Timer2").enabled() ||
                     h.timer("Timer3").enabled());
    }
}

TEST_F(BeBuilderTest, StartBeginsAFreshGameFromAnyState) {
    start(1);
    buildRight();
    h.advance(5000);
    // Start comes in question 2 with 10 points and a star already earned, so each of the checks
    // below has something to clear.
    start(5);
    EXPECT_EQ(builder().questionNumber, 1);
    EXPECT_EQ(builder().score, 0);
    EXPECT_EQ(stars(), std::vector<int>{});
    EXPECT_EQ(h.caption("Label1"), "あれは、ノートです。");
    start(5);
    EXPECT_EQ(builder().buildItem, 5) << "an item may come twice in a row";
}

TEST_F(BeBuilderTest, AVisitLeftInTheMiddleComesBackBlankAndInertUntilStart) {
    start(1);
    buildRight();
    h.advance(5000);
    start(3);
    place({1, 10});
    // Press and release are sent apart so that the pressed picture can be seen before the screen
    // closes.
    h.press("Image1");
    EXPECT_EQ(h.picture("Image1"), "\\hako\\tojiruon.jpg");
    h.clearLog();
    h.release("Image1");
    EXPECT_EQ(h.front(), "ビーどうし");
    EXPECT_EQ(h.words("ビーかく"), Strings{"close"});

    h.click("Image10"); // the menu's button for this screen
    ASSERT_EQ(h.front(), "ビーかく");
    // The controls come back as designed, but the screen object is the same one, so its variables
    // keep the values of the broken-off game.
    EXPECT_EQ(slots(), Strings(6, ""));
    EXPECT_EQ(marked(), std::vector<int>{});
    EXPECT_EQ(stars(), std::vector<int>{});
    EXPECT_FALSE(h.visible("Label65"));
    EXPECT_EQ(builder().questionNumber, 1) << "the variables live on";
    EXPECT_EQ(builder().wordCount, 2);
    h.clearLog();
    // questionNumber and wordCount still look like a game under way; it is load() setting
    // acceptingAnswers to 0 that keeps this word and the eraser from acting.
    place({20});
    h.click("Image15");
    h.advance(10000);
    EXPECT_EQ(heard(), std::vector<Heard>{});
    start(1);
    EXPECT_EQ(builder().questionNumber, 1);
    EXPECT_EQ(builder().wordCount, 0);
}

} // namespace
} // namespace zarnavel::testing

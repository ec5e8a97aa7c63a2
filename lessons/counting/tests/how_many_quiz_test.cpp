// これいくつトライ: each question's items, its written and spoken question and, 700 ms on, its eleven
// sentences; a chosen sentence spoken back, judged, marked and counted; twenty right or wrong ends the game.
#include "lessons/counting/count_nouns.h"
#include "lessons/counting/how_many_quiz.h"
#include "lessons/counting/tests/counting_fixture.h"

namespace zarnavel::testing {
namespace {

// Read as 0x00BBGGRR: C0FFFF has blue at C0 with green and red full, a pale yellow, and FFFFC0 has
// red at C0, a pale cyan.
constexpr Color kLightYellow = 0x00C0FFFF, kLightCyan = 0x00FFFFC0;

// Goes through the quiz's own mapping, so the tests speak of values and not label numbers; zero
// sits on Label11.
std::string answer(int value) {
    return countAnswerLabel(value);
}

class HowManyQuizTest : public CountingTest {
  protected:
    HowManyQuizTest() { enter("これいくつトライ"); }

    /// The next question asks about `noun` with `count` items.
    void script(int noun, int count) {
        // The two draws are scripted in the order the question makes them, noun and then count.
        // The count has eleven outcomes numbered from 1, so three items are index 4 of 11.
        h.scriptIndex(noun, 6);
        h.scriptIndex(count + 1, 11);
    }
    /// Start with a scripted first question; the time of the click.
    int64_t start(int noun, int count) {
        // The script has to be in place before the click, which draws the question at once.
        script(noun, count);
        h.clearLog();
        h.click("Image11");
        return h.now();
    }
    /// The slots that show the quiz picture of `noun`, which must be the first ones.
    int itemsShown(int noun) const {
        int shown = 0;
        for (int k = 1; k <= 10; ++k) {
            std::string p = h.picture("Image" + std::to_string(k));
            if (p.empty()) continue;
            EXPECT_EQ(p, countNoun(noun).quizPicture) << "slot " << k;
            EXPECT_EQ(shown, k - 1) << "a gap before slot " << k;
            ++shown;
        }
        return shown;
    }
    Strings sentences() const {
        Strings seen;
        // Ordered by value, so the index is the number in the sentence: [0] is the "No" sentence
        // although its label is Label11.
        for (int v = 0; v <= 10; ++v)
            seen.push_back(h.caption(answer(v)));
        return seen;
    }
    Strings redLabels() const {
        Strings red;
        for (int v = 0; v <= 10; ++v)
            if (h.control(answer(v)).foreColor() == kRed) red.push_back(answer(v));
        return red;
    }
    /// "○" shown, "×" shown, "Good!" shown, "Bad!" shown, as four letters.
    std::string marks() const {
        // A right answer reads "1000" and a wrong one "0100"; the last two places are the banners
        // of a finished game.
        std::string seen;
        for (const char* name : {"Label18", "Label17", "Label19", "Label20"})
            seen += h.visible(name) ? '1' : '0';
        return seen;
    }
    // Right answers first, then wrong ones, although their label numbers run the other way.
    Strings tally() const { return {h.caption("Label14"), h.caption("Label13")}; }
    /// Plays one question through to the next: waits for the sentences, clicks `value`, waits for the next
    /// question (scripted as noun 1 with no item).
    void round(int value) {
        // Must be called just as a question appears, and returns just as the next one does, so
        // calls can follow one another. The next question comes 4000 ms after the judgement, which
        // falls 1500 ms after a click on 0 or 1 and 2000 ms after any other: 5500 or 6000 ms. The
        // script is set before that wait because the draw happens at its end.
        h.advance(700);
        script(1, 0);
        h.click(answer(value));
        h.advance(value >= 2 ? 6000 : 5500);
    }
};

TEST_F(HowManyQuizTest, TheAnswerGridStandsAsDesignedAndEachLabelKeepsItsValue) {
    struct Cell {
        int value;
        Rect rect;
        Color back;
    };
    // Zero stands alone in the top row and the others run in pairs below it, 72 apart: 1 and 2 at
    // 408, 9 and 10 at 408 + 4 * 72 = 696. The colours alternate like a chequerboard, so the first
    // and last pairs match.
    for (const Cell& c :
         {Cell{0, {32, 336, 473, 57}, kLightYellow}, Cell{1, {32, 408, 473, 57}, kLightCyan},
          Cell{2, {520, 408, 473, 57}, kLightYellow}, Cell{3, {32, 480, 473, 57}, kLightYellow},
          Cell{4, {520, 480, 473, 57}, kLightCyan}, Cell{9, {32, 696, 473, 57}, kLightCyan},
          Cell{10, {520, 696, 473, 57}, kLightYellow}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(h.rect(answer(c.value)), c.rect);
        EXPECT_EQ(h.control(answer(c.value)).backColor(), c.back);
        EXPECT_EQ(h.caption(answer(c.value)), "");
    }
    EXPECT_EQ(answer(0), "Label11");
    EXPECT_EQ(tally(), (Strings{"0", "0"}));
    EXPECT_EQ(h.caption("Label16"), "○");
    EXPECT_EQ(h.caption("Label15"), "×");
    EXPECT_EQ(marks(), "0000");
    EXPECT_TRUE(h.reachable("Image11")) << "Start lies over the corner of the banner";
    EXPECT_EQ(h.control("Label19").caption(), "Good!");
    EXPECT_EQ(h.control("Label20").caption(), "Bad!");
}

TEST_F(HowManyQuizTest, AQuestionShowsItsItemsAndAsksAndItsSentencesFollow700msLater) {
    struct Case {
        int noun, count;
        const char* question;
    };
    for (const Case& c : {Case{6, 0, "How many mice?"}, Case{4, 1, "How many apples?"},
                          Case{1, 10, "How many rabbits?"}, Case{5, 3, "How many candies?"}}) {
        SCOPED_TRACE(c.question);
        // No reset between cases: each Start comes over the sentences of the case before and has
        // to empty them at once.
        int64_t t = start(c.noun, c.count);
        EXPECT_EQ(h.picture("Image11"), "\\hako\\start.jpg");
        EXPECT_EQ(h.caption("Label12"), c.question);
        EXPECT_EQ(itemsShown(c.noun), c.count);
        EXPECT_EQ(sentences(), Strings(11, ""));
        h.advance(699);
        EXPECT_EQ(sentences(), Strings(11, ""));
        h.advance(1);
        Strings expected;
        for (int v = 0; v <= 10; ++v)
            expected.push_back(howManyAnswer(c.noun, v));
        EXPECT_EQ(sentences(), expected);
        EXPECT_TRUE(redLabels().empty());
        EXPECT_EQ(heard(t),
                  (Strings{"0 \\ikutsu\\23.wav", "700 " + std::string(countNoun(c.noun).pluralSound)}));
        EXPECT_TRUE(h.captionFits("Label12"));
    }
    EXPECT_EQ(sentences()[3], "They're three candies.");
}

TEST_F(HowManyQuizTest, AChosenSentenceIsSpokenBackJudgedMarkedCountedAndTheNextQuestionFollows) {
    struct Case {
        int noun, count, chosen;
        Strings echo;  ///< from the click
        int judgement; ///< ms after the click
        bool right;
    };
    // The judgement comes 1000 ms after the last piece of the echo. Two or more is spoken in three
    // pieces, the last at 1000 ms, so it is judged at 2000; none or one has two pieces and is
    // judged at 1500. What counts is the sentence chosen, not the items shown.
    for (const Case& c : {
             Case{
                 3, 3, 3, {"0 \\ikutsu\\25.wav", "500 \\ikutsu\\3.wav", "1000 \\ikutsu\\13.wav"}, 2000, true},
             Case{6,
                  10,
                  7,
                  {"0 \\ikutsu\\25.wav", "500 \\ikutsu\\7.wav", "1000 \\ikutsu\\16.wav"},
                  2000,
                  false},
             Case{4, 1, 1, {"0 \\korenani\\itis.wav", "500 \\ikutsu\\20.wav"}, 1500, true},
             Case{2, 1, 0, {"0 \\ikutsu\\no.wav", "500 \\ikutsu\\12.wav"}, 1500, false},
             Case{5, 0, 0, {"0 \\ikutsu\\no.wav", "500 \\ikutsu\\15.wav"}, 1500, true},
         }) {
        SCOPED_TRACE(::testing::Message() << c.noun << " " << c.count << " " << c.chosen);
        h.click("Image12"); // a fresh game
        start(c.noun, c.count);
        h.advance(1000);
        h.clearLog();
        // Scripted before the click because the next question is drawn by the game itself, with no
        // Start.
        script(2, 4);
        h.click(answer(c.chosen));
        int64_t t = h.now();
        EXPECT_EQ(redLabels(), Strings{answer(c.chosen)});
        const char* sound = c.right ? "\\ongen\\yes.wav" : "\\ongen\\no.wav";
        const std::string shown = c.right ? "1000" : "0100";
        const Strings counted = c.right ? Strings{"1", "0"} : Strings{"0", "1"};
        // The mark and its sound come one 100 ms tick after the judgement; at 99 ms only the echo
        // has been heard.
        h.advanceTo(t + c.judgement + 99);
        EXPECT_EQ(heard(t), c.echo);
        EXPECT_EQ(marks(), "0000");
        h.advance(1);
        EXPECT_EQ(marks(), shown);
        // The mark blinks: on at 100, off by 300, and on again at 400, when the count goes up as
        // well.
        h.advanceTo(t + c.judgement + 300);
        EXPECT_EQ(marks(), "0000");
        EXPECT_EQ(tally(), (Strings{"0", "0"}));
        h.advanceTo(t + c.judgement + 400);
        EXPECT_EQ(marks(), shown);
        EXPECT_EQ(tally(), counted);
        // From the second showing the mark stays on until 2000 ms after the judgement, then the
        // screen waits as long again before the next question.
        h.advanceTo(t + c.judgement + 1999);
        EXPECT_EQ(marks(), shown);
        h.advance(1);
        EXPECT_EQ(marks(), "0000");
        h.advanceTo(t + c.judgement + 3999);
        EXPECT_EQ(h.caption("Label12"), howManyQuestion(c.noun)) << "the question stays until the next";
        EXPECT_EQ(redLabels(), Strings{answer(c.chosen)});
        h.advance(1);
        Strings all = c.echo;
        all.push_back(std::to_string(c.judgement + 100) + " " + sound);
        all.push_back(std::to_string(c.judgement + 4000) + " \\ikutsu\\23.wav");
        EXPECT_EQ(heard(t), all);
        EXPECT_EQ(h.caption("Label12"), "How many books?");
        EXPECT_EQ(itemsShown(2), 4);
        EXPECT_EQ(sentences(), Strings(11, ""));
        EXPECT_TRUE(redLabels().empty());
        EXPECT_EQ(tally(), counted);
        // Shows that the lock set by the last answer is lifted with the new question, even before
        // its sentences are written.
        h.click(answer(4));
        EXPECT_EQ(redLabels(), Strings{answer(4)}) << "the next question takes an answer";
    }
}

TEST_F(HowManyQuizTest, OnlyTheFirstClickOfAQuestionCountsEvenOnAStillEmptyLabel) {
    for (int v = 0; v <= 10; ++v)
        h.click(answer(v));
    EXPECT_TRUE(h.played().empty()) << "nothing before Start";
    EXPECT_TRUE(redLabels().empty());

    int64_t t = start(1, 5);
    // 400 ms before the sentences appear. The click on the blank label is taken as the answer, and
    // the two clicks after it are ignored.
    h.advance(300);
    h.click(answer(5));
    EXPECT_EQ(h.caption(answer(5)), "");
    h.click(answer(2));
    h.click(answer(5));
    h.advanceTo(t + 700);
    EXPECT_EQ(h.caption(answer(5)), "They're five rabbits.");
    EXPECT_EQ(redLabels(), Strings{answer(5)});
    h.advanceTo(t + 300 + 2100);
    // The echo keeps to its click at 300: 300, 800 and 1300. The question's noun still comes at
    // 700, between the first two pieces. The judgement at 2300 gives the sound at 2400.
    EXPECT_EQ(heard(t), (Strings{"0 \\ikutsu\\23.wav", "300 \\ikutsu\\25.wav", "700 \\ikutsu\\11.wav",
                                 "800 \\ikutsu\\5.wav", "1300 \\ikutsu\\11.wav", "2400 \\ongen\\yes.wav"}))
        << "the plural noun cuts into the echo, whose later pieces keep their times";
    h.click(answer(3));
    EXPECT_EQ(redLabels(), Strings{answer(5)}) << "nor during the feedback";

    h.click("Image12");
    h.clearLog();
    for (int v = 0; v <= 10; ++v)
        h.click(answer(v));
    // Longer than the 6000 ms from an answer to the next question, so a click wrongly taken would
    // have been heard.
    h.advance(8000);
    EXPECT_TRUE(h.played().empty()) << "nor after Reset";
    EXPECT_EQ(h.caption("Label12"), "");
}

TEST_F(HowManyQuizTest, TwentyRightOrTwentyWrongEndsTheGameWithTenSoundsAndTheBanner) {
    struct Case {
        int chosen; // on questions with no item
        const char* sound;
        const char* mark;
        const char* banner;
        const char* countLabel;
    };
    // With no item on display, choosing 0 is right and choosing 1 is wrong, so the same questions
    // serve both endings.
    for (const Case& c : {Case{0, "\\ongen\\yes.wav", "Label18", "Label19", "Label14"},
                          Case{1, "\\ongen\\no.wav", "Label17", "Label20", "Label13"}}) {
        SCOPED_TRACE(c.banner);
        start(1, 0);
        // round scripts each following question as rabbits with no item too. The twentieth answer
        // is clicked by hand below, because no next question comes for round to wait for.
        for (int n = 1; n <= 19; ++n)
            round(c.chosen);
        EXPECT_EQ(h.caption(c.countLabel), "19");
        h.advance(700);
        h.clearLog();
        h.click(answer(c.chosen));
        int64_t t = h.now();
        // Judged at 1500 and counted 400 ms later; the banner needs one more tick, at 2000.
        h.advanceTo(t + 1900);
        EXPECT_EQ(h.caption(c.countLabel), "20");
        EXPECT_FALSE(h.visible(c.banner));
        h.advance(100);
        EXPECT_TRUE(h.visible(c.banner));
        EXPECT_TRUE(h.visible(c.mark));
        h.advance(20000);
        Strings expected{"0 " + std::string(c.chosen == 0 ? "\\ikutsu\\no.wav" : "\\korenani\\itis.wav"),
                         c.chosen == 0 ? "500 \\ikutsu\\11.wav" : "500 \\ikutsu\\17.wav",
                         "1600 " + std::string(c.sound)};
        // Ten more sounds, 300 ms apart from 2000 to 4700, after the ordinary one at 1600. The
        // long wait above also shows that no new question is asked.
        for (int k = 0; k < 10; ++k)
            expected.push_back(std::to_string(2000 + 300 * k) + " " + c.sound);
        EXPECT_EQ(heard(t), expected) << "and then nothing";
        EXPECT_TRUE(h.visible(c.banner));
        EXPECT_TRUE(h.visible(c.mark));
        EXPECT_EQ(redLabels(), Strings{answer(c.chosen)});
        EXPECT_EQ(h.caption("Label12"), "How many rabbits?");
        h.clearLog();
        h.click(answer(c.chosen));
        EXPECT_TRUE(h.played().empty()) << "no answer until Start";

        // A new game: the marks and banners gone, both counts 0, the feedback at its 100 ms pace.
        t = start(3, 2);
        EXPECT_EQ(marks(), "0000");
        EXPECT_EQ(tally(), (Strings{"0", "0"}));
        h.advance(700);
        h.click(answer(2));
        // The first mark of the new game: 700 for the sentences, 2000 to the judgement and 100 for
        // the tick. At the finale's 300 ms pace it could not be on here, off 200 ms later and
        // counted 100 ms after that.
        h.advanceTo(t + 700 + 2100);
        EXPECT_EQ(marks(), "1000");
        h.advance(200);
        EXPECT_EQ(marks(), "0000");
        h.advance(100);
        EXPECT_EQ(tally(), (Strings{"1", "0"}));
        h.click("Image12");
    }
}

TEST_F(HowManyQuizTest, StartOrResetCutsAnEchoAFeedbackOrAFinaleShort) {
    enum class Phase { Echo, Feedback, Finale };
    for (Phase phase : {Phase::Echo, Phase::Feedback, Phase::Finale})
        for (const char* button : {"Image11", "Image12"}) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(phase) << " " << button);
            start(2, 3);
            // Nineteen wrong answers bring the game to one short of its end. Four is wrong for the
            // first question, with its three books, as well as for the empty ones after it.
            if (phase == Phase::Finale)
                for (int n = 1; n <= 19; ++n)
                    round(4); // wrong: the question has no item from the second on
            h.advance(700);
            h.click(answer(phase == Phase::Finale ? 4 : 3));
            // 700 falls between the second and third pieces of the echo. 2450 is after the
            // judgement at 2000 and the count at 2400, with the mark on. 3000 is among the ten
            // closing sounds, which begin at 2500.
            h.advance(phase == Phase::Echo ? 700 : phase == Phase::Feedback ? 2450 : 3000);
            if (phase != Phase::Echo) {
                EXPECT_NE(marks(), "0000");
            }
            bool started = std::string(button) == "Image11";
            // Only Start asks a question here, so only then is one scripted.
            if (started) script(6, 6);
            h.clearLog();
            h.click(button);
            int64_t t = h.now();
            EXPECT_EQ(marks(), "0000");
            EXPECT_EQ(tally(), (Strings{"0", "0"}));
            EXPECT_TRUE(redLabels().empty());
            EXPECT_EQ(h.caption("Label12"), started ? "How many mice?" : "");
            // Long enough for what was cut short to have gone on: the rest of the echo, the
            // feedback or the closing sounds.
            h.advance(6000);
            EXPECT_EQ(heard(t), started ? (Strings{"0 \\ikutsu\\23.wav", "700 \\ikutsu\\16.wav"}) : Strings{})
                << "nothing of the answer cut short";
            if (!started) {
                EXPECT_EQ(itemsShown(6), 0);
                // After a Reset the game still has to be started; from here on both buttons leave
                // the same six mice on display, for which 5 is wrong.
                start(6, 6);
            }
            // The next feedback keeps the 100 ms pace.
            h.advance(700);
            h.click(answer(5));
            t = h.now();
            h.advanceTo(t + 2100);
            EXPECT_EQ(marks(), "0100");
            h.advance(200);
            EXPECT_EQ(marks(), "0000");
            h.advance(100);
            EXPECT_EQ(tally(), (Strings{"0", "1"}));
            h.click("Image12");
        }
}

TEST_F(HowManyQuizTest, StartTwiceWithin700msAsksOnlyTheSecondQuestion) {
    int64_t t = start(1, 2);
    h.advance(300);
    script(6, 4);
    h.click("Image11");
    EXPECT_EQ(h.caption("Label12"), "How many mice?");
    EXPECT_EQ(itemsShown(6), 4);
    // One millisecond before the second question's sentences, at 300 + 700. The first question's
    // would have come at 700, so the labels being empty shows that they were dropped.
    h.advanceTo(t + 999);
    EXPECT_EQ(sentences(), Strings(11, ""));
    h.advance(1);
    EXPECT_EQ(sentences()[0], "No mice.");
    // Passes the time by which anything left of the first question would have been spoken; its
    // rabbits are missing from the list below.
    h.advance(3000);
    EXPECT_EQ(heard(t), (Strings{"0 \\ikutsu\\23.wav", "300 \\ikutsu\\23.wav", "1000 \\ikutsu\\16.wav"}));
}

TEST_F(HowManyQuizTest, AReturnShowsTheDesignedScreenAndTakesNoAnswerUntilStart) {
    start(4, 2);
    h.advance(700);
    h.click(answer(2));
    // 500 ms after the judgement: past the count at 400 and well before the mark goes off at 2000,
    // so there is state to lose.
    h.advance(2500); // the count is 1 and the mark shown
    h.clearLog();
    h.press("Image13");
    EXPECT_EQ(h.picture("Image13"), "\\hako\\tojiruon.jpg");
    h.release("Image13");
    ASSERT_EQ(h.front(), "かず");
    EXPECT_EQ(h.words("これいくつトライ"), Strings{"close"});

    // The same image name is Start on the quiz; here the menu is in front, so this click opens the
    // screen and starts no game.
    h.click("Image11"); // the menu's button back to the quiz
    ASSERT_EQ(h.front(), "これいくつトライ");
    EXPECT_EQ(tally(), (Strings{"0", "0"}));
    EXPECT_EQ(marks(), "0000");
    EXPECT_EQ(h.caption("Label12"), "");
    EXPECT_EQ(itemsShown(4), 0);
    h.clearLog();
    // On the fresh screen this must neither count as an answer nor take up the echo, feedback or
    // next question of the visit before.
    h.click(answer(2));
    h.advance(8000);
    EXPECT_EQ(h.played(), Strings{}) << "nothing of the last visit goes on";

    int64_t t = start(4, 2);
    h.advance(700);
    h.click(answer(2));
    // The moment of counting, 2000 + 400 after the click. A total kept from the last visit would
    // read 2.
    h.advanceTo(t + 700 + 2400);
    EXPECT_EQ(tally(), (Strings{"1", "0"})) << "a game from 0";
}

} // namespace
} // namespace zarnavel::testing

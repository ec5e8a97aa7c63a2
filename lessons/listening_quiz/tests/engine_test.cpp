// The engine's game on a three-item quiz: questions, judging, the answer clock, Start, Stop and Reset.
#include "art/keys.h"
#include "lessons/listening_quiz/tests/quiz_fixture.h"
#include "lessons/listening_quiz/tests/test_quiz.h"

namespace zarnavel::testing {
namespace {

using QuizEngineTest = TestQuizTest;

// The design rows alone would leave the timers running, so this guards the load step that stops
// them before a question exists.
TEST_F(QuizEngineTest, BeforeStartNothingIsAskedOrJudged) {
    EXPECT_EQ(h.words(), (Strings{"Close", "Open", "Play"}));
    EXPECT_EQ(heard(h), (std::vector<Heard>{{"\\ongen\\top.wav", 0}}));
    EXPECT_EQ(quiz->phase(), QuizPhase::Idle);
    EXPECT_FALSE(h.timer("Timer1").enabled()) << "the design starts the timers; the load step stops them";
    EXPECT_FALSE(h.timer("Timer2").enabled());
    EXPECT_FALSE(h.timer("Timer3").enabled());
    h.clearLog();

    h.press("Image1");
    EXPECT_EQ(h.picture("Image1"), "\\hako\\hosi.jpg");
    h.release("Image1");
    EXPECT_EQ(h.picture("Image1"), "\\t\\face.jpg") << "the face step runs judged or not";
    h.click("Image30");
    h.click("Image31");
    // Four answer times of 5000 ms pass: a clock left running, or started by Stop or Reset, would
    // show up as wrong answers.
    h.advance(20000);
    EXPECT_EQ(count(Side::Right), "0");
    EXPECT_EQ(count(Side::Wrong), "0");
    EXPECT_TRUE(heard(h).empty());
    EXPECT_EQ(quiz->phase(), QuizPhase::Idle);
}

// Follows one question from Start to the pause. The phase changes at the click, but the count
// label changes only during the feedback.
TEST_F(QuizEngineTest, StartAsksAnItemAndTheAnswerIsJudgedOnce) {
    h.clearLog();
    start(2);
    EXPECT_EQ(heard(h), (std::vector<Heard>{{"\\t\\2.wav", 0}}));
    EXPECT_EQ(h.timer("Timer1").due(), 5000);
    EXPECT_EQ(quiz->phase(), QuizPhase::QuestionOpen);

    h.advance(1000);
    h.click("Image2");
    EXPECT_TRUE(h.timer("Timer2").enabled());
    EXPECT_FALSE(h.timer("Timer1").enabled()) << "the answer stops the clock until the first frame";
    EXPECT_EQ(count(Side::Right), "0") << "the count label waits for the animation";
    EXPECT_EQ(quiz->phase(), QuizPhase::Feedback);

    h.click("Image1"); // a second click during the feedback: its face, no judgement
    EXPECT_EQ(h.picture("Image1"), "\\t\\face.jpg");
    EXPECT_FALSE(h.timer("Timer3").enabled());
    // The feedback has 20 frames of 100 ms, so 2000 ms plays it to its end and leaves the quiz
    // waiting for the next question.
    h.advance(2000);
    EXPECT_EQ(count(Side::Right), "1");
    EXPECT_EQ(count(Side::Wrong), "0");
    EXPECT_EQ(quiz->phase(), QuizPhase::Pause);
}

// The same item is scripted twice in a row, so the quiz may not filter out repeats or keep the
// first judgement for the second question.
TEST_F(QuizEngineTest, AWrongTileCountsWrongAndAQuestionMayRepeat) {
    start(3);
    h.click("Image1");
    EXPECT_TRUE(h.timer("Timer3").enabled());
    h.advance(2000);
    EXPECT_EQ(count(Side::Wrong), "1");

    h.clearLog();
    nextItem(h, 3, 3);
    // The first feedback frame, 100 ms after the answer, starts the clock, so the next question
    // comes at 100 + 5000 = 5100 ms. Of that, 2000 ms have already passed.
    h.advance(3100); // 5100 ms after the answer
    EXPECT_EQ(heard(h), (std::vector<Heard>{{"\\t\\3.wav", 5100}}));
    h.click("Image3");
    EXPECT_TRUE(h.timer("Timer2").enabled()) << "judged against the newest item";
}

// A time-out skips the feedback unless it ends the game: the count is written at once and the next
// item is asked in the same tick.
TEST_F(QuizEngineTest, ATimeOutCountsAtOnceWithoutSoundAndAsksInTheSameTick) {
    start(1);
    h.clearLog();
    nextItem(h, 2, 3);
    h.advance(5000);
    EXPECT_EQ(count(Side::Wrong), "1");
    EXPECT_EQ(heard(h), (std::vector<Heard>{{"\\t\\2.wav", 5000}})) << "no wrong sound, only the next prompt";
    EXPECT_FALSE(h.timer("Timer3").enabled());
    // The box still has its designed picture, which shows that no feedback frame has run.
    EXPECT_EQ(h.picture("Image27"), "design:" + art::feedbackBox(1));
    EXPECT_EQ(h.timer("Timer1").due(), 10000) << "each question again has the full time";

    nextItem(h, 1, 3);
    h.advance(5000);
    EXPECT_EQ(count(Side::Wrong), "2");
    EXPECT_EQ(quiz->phase(), QuizPhase::QuestionOpen);
}

// Start replaces the question but does not restart a clock that is running. Only after Stop has
// halted the clock does Start give a new question the full 5000 ms.
TEST_F(QuizEngineTest, StartKeepsARunningClockAndAfterStopGivesTheFullTime) {
    start(1);
    h.advance(3000);
    start(2); // a new question on the running clock
    EXPECT_EQ(count(Side::Wrong), "0") << "the dropped question is not counted";
    // Item 2 is asked at 3000 ms, yet the tick stays at 5000 ms, which leaves 2000 ms to answer.
    EXPECT_EQ(h.timer("Timer1").due(), 5000);
    nextItem(h, 3, 3);
    h.advance(2000);
    EXPECT_EQ(count(Side::Wrong), "1") << "the new question timed out 2000 ms after it was asked";

    h.click("Image30"); // Stop with a question open: abandoned uncounted
    EXPECT_EQ(quiz->phase(), QuizPhase::Idle);
    // Tile 3 matches the abandoned question, so a count here would mean that Stop had left it
    // open.
    h.click("Image3");
    h.advance(20000);
    EXPECT_EQ(count(Side::Right), "0");
    EXPECT_EQ(count(Side::Wrong), "1");

    start(2);
    EXPECT_EQ(h.timer("Timer1").due(), h.now() + 5000);
}

// The pause before a new question and the time to answer it share one clock. A question asked by
// hand at 4900 ms therefore times out at 5100 ms, when the pause would have ended.
TEST_F(QuizEngineTest, StartInThePauseLeavesOnlyTheRestOfTheCountdown) {
    start(1);
    h.click("Image1");
    h.advance(4900); // the clock, started at 100 ms, ticks at 5100
    start(2);
    h.advance(199);
    EXPECT_EQ(count(Side::Wrong), "0");
    h.advance(1);
    EXPECT_EQ(count(Side::Wrong), "1") << "asked 200 ms before the running countdown ended";
}

// Stop halts the clock, but a feedback frame that follows starts it again. To end the game, Stop
// has to come before the answer or after the last frame.
TEST_F(QuizEngineTest, StopHoldsOnlyOutsideTheFeedback) {
    start(1);
    h.click("Image1");
    h.advance(1000);
    h.click("Image30"); // during the animation
    EXPECT_EQ(quiz->phase(), QuizPhase::Feedback);
    h.clearLog();
    nextItem(h, 2, 3);
    // Stop came at 1000 ms and the next frame runs at 1100 ms, so the following question is due at
    // 1100 + 5000 = 6100 ms.
    h.advance(100); // the next frame starts the clock again, with a full interval
    EXPECT_EQ(h.timer("Timer1").due(), h.now() + 5000);
    h.advance(5000);
    EXPECT_EQ(heard(h), (std::vector<Heard>{{"\\t\\2.wav", 6100}})) << "the game goes on";

    h.click("Image2");
    // The second run lasts 2000 ms, so no frame is left to restart the clock after this Stop.
    h.advance(3000); // the box is at rest
    h.click("Image30");
    EXPECT_EQ(quiz->phase(), QuizPhase::Idle);
    h.clearLog();
    h.advance(20000);
    EXPECT_TRUE(heard(h).empty());
}

// Reset clears the score on the press, without waiting for a click, and touches neither the
// question nor the clock.
TEST_F(QuizEngineTest, ResetActsOnThePressAndLeavesTheQuestionOpen) {
    start(1);
    h.click("Image1");
    h.advance(2000);
    start(2);
    nextItem(h, 3, 3);
    // The clock has run since 100 ms, so item 2 times out at 5100 ms and item 3 is asked then. By
    // 7000 ms there is one answer of each kind to clear.
    h.advance(5000); // a time-out, and item 3 asked
    EXPECT_EQ(count(Side::Right), "1");
    EXPECT_EQ(count(Side::Wrong), "1");

    h.press("Image31");
    EXPECT_EQ(h.picture("Image31"), "\\hako\\reseton.jpg");
    EXPECT_EQ(count(Side::Right), "0");
    EXPECT_EQ(count(Side::Wrong), "0");
    // Released away from the button, so the zeros above cannot come from a click.
    h.releaseAt(5, 760);
    EXPECT_EQ(h.picture("Image31"), "\\hako\\reset.jpg") << "its MouseUp comes wherever the release is";
    EXPECT_EQ(quiz->phase(), QuizPhase::QuestionOpen);

    h.click("Image3");
    h.advance(2000);
    EXPECT_EQ(count(Side::Right), "1") << "the open question is judged and counted from zero";
    EXPECT_EQ(count(Side::Wrong), "0");
}

// The answer is counted at the click, but its label is written at frame 17, 1800 ms later. A Reset
// at 1000 ms clears the stored count in between, so that frame writes "0".
TEST_F(QuizEngineTest, ResetDuringAnAnimationWipesTheAnswerItCounted) {
    start(1);
    h.click("Image1");
    h.advance(1000);
    h.press("Image31");
    h.release("Image31");
    h.advance(1000);
    EXPECT_EQ(count(Side::Right), "0") << "frame 17 writes the count as it then stands";
    EXPECT_EQ(quiz->phase(), QuizPhase::Pause);
}

// Releasing at (5, 760), off the button, separates the pressed look from the action: the plain
// face returns, but the screen does not change.
TEST_F(QuizEngineTest, ButtonsShowTheirPressedFacesUntilTheRelease) {
    struct Case {
        const char* button;
        const char* pressed;
        const char* plain;
    };
    for (const Case& c : {Case{"Image29", "\\hako\\starton.jpg", "\\hako\\start.jpg"},
                          Case{"Image30", "\\hako\\stopon.jpg", "\\hako\\stop.jpg"},
                          Case{"Image28", "\\hako\\tojiruon.jpg", "\\hako\\tojiru.jpg"}}) {
        h.press(c.button);
        EXPECT_EQ(h.picture(c.button), c.pressed);
        h.releaseAt(5, 760);
        EXPECT_EQ(h.picture(c.button), c.plain);
        EXPECT_EQ(h.front(), "test quiz");
    }
}

// Leaves in the middle of a feedback run, the hardest moment to clean up after: a timer is running
// and the frame counter stands at 4.
TEST_F(QuizEngineTest, BackStopsTheSoundLeavesAndTheNextVisitStartsAfresh) {
    start(1);
    h.click("Image1");
    h.advance(450);
    h.clearLog();
    h.click("Image28");
    EXPECT_EQ(h.front(), "test menu");
    EXPECT_FALSE(h.isOpen("test quiz"));
    EXPECT_EQ(h.words("test quiz"), (Strings{"close"}));
    h.advance(10000);
    EXPECT_TRUE(heard(h).empty()) << "no tick of the closed screen";

    h.show("test quiz");
    EXPECT_EQ(count(Side::Right), "0");
    EXPECT_EQ(h.picture("Image27"), "design:" + art::feedbackBox(1));
    EXPECT_EQ(quiz->feedbackFrame, 0) << "a half-played run does not resume on the next visit";
    EXPECT_EQ(quiz->phase(), QuizPhase::Idle);
}

} // namespace
} // namespace zarnavel::testing

// The feedback box frame by frame, the end of a game, and runs cut short by Start.
#include "lessons/listening_quiz/tests/quiz_fixture.h"
#include "lessons/listening_quiz/tests/test_quiz.h"

namespace zarnavel::testing {
namespace {

using QuizFeedbackTest = TestQuizTest;

std::string box(int n) {
    return "\\hako\\hako" + std::to_string(n) + ".jpg";
}

/// The box after each of `ticks` frames of 100 ms.
Strings boxesOver(headless::Harness& h, int ticks) {
    Strings boxes;
    for (int i = 0; i < ticks; ++i) {
        h.advance(100);
        boxes.push_back(h.picture("Image27"));
    }
    return boxes;
}

// Plays one right and one wrong answer through all 20 frames. Frame f runs 100 * (f + 1) ms after
// the answer, so the sound of frame 5 is heard at 600 ms and the count appears at 1800 ms.
TEST_F(QuizFeedbackTest, ARunShowsTheBoxFrameByFrameWithItsSoundAndCount) {
    struct Case {
        Side side;
        const char* tile;
        int open;
        const char* sound;
    };
    for (const Case& c : {Case{Side::Right, "Image1", 5, "\\ongen\\yes.wav"},
                          Case{Side::Wrong, "Image3", 4, "\\ongen\\no.wav"}}) {
        SCOPED_TRACE(c.sound);
        start(1);
        h.click(c.tile);
        int64_t answered = h.now();
        h.clearLog();
        Strings boxes, counts;
        for (int f = 0; f < 20; ++f) {
            h.advance(100);
            boxes.push_back(h.picture("Image27"));
            counts.push_back(count(c.side));
            if (f == 0) {
                // The click stopped the clock, so the 5000 ms are measured from frame 0, which
                // runs 100 ms after the answer.
                EXPECT_EQ(h.timer("Timer1").due(), answered + 5100) << "the first frame starts the clock";
            }
        }
        std::string o = box(c.open);
        // The box opens, drops back to picture 3 for frame 4, stays open from frame 5 to frame 16,
        // then closes over the last three frames.
        EXPECT_EQ(boxes, (Strings{box(1), box(2), box(3), o, box(3), o, o, o,      o,      o,
                                  o,      o,      o,      o, o,      o, o, box(3), box(2), box(1)}));
        EXPECT_EQ(counts[16], "0");
        EXPECT_EQ(counts[17], "1") << "the count shows at frame 17, 1800 ms after the answer";
        EXPECT_EQ(heard(h), (std::vector<Heard>{{c.sound, answered + 600}}));
        EXPECT_FALSE(h.timer(look(c.side).timer).enabled());
        EXPECT_EQ(quiz->feedbackFrame, 0);

        h.clearLog();
        nextItem(h, 2, 3);
        // The run took 2000 ms, and 3100 more reach the clock's tick at 5100 ms.
        h.advance(3100);
        EXPECT_EQ(heard(h), (std::vector<Heard>{{"\\t\\2.wav", answered + 5100}}));
        h.click("Image31"); // both counts back to 0 for the other side's case
    }
}

// The end test runs in each feedback frame, not at the click. The banner therefore appears in
// frame 0, and the winning sound restarts in each of the 20 frames.
TEST_F(QuizFeedbackTest, TheTwentiethRightEndsTheGameWithGood) {
    answer(Side::Right, 19);
    start(1);
    h.click("Image1");
    int64_t answered = h.now();
    h.clearLog();
    h.advance(100);
    EXPECT_EQ(h.caption("Label6"), "Good!");
    EXPECT_EQ(h.control("Label6").foreColor(), kRed);
    EXPECT_EQ(count(Side::Right), "19") << "the banner comes first, the count at frame 17";
    EXPECT_EQ(quiz->phase(), QuizPhase::Finished);
    // 100 + 1700 = 1800 ms after the answer is frame 17, which writes the twentieth point to the
    // label.
    h.advance(1700);
    EXPECT_EQ(count(Side::Right), "20");
    h.advance(100000);

    std::vector<Heard> yes;
    for (int f = 0; f < 20; ++f) {
        yes.push_back({"\\ongen\\yes.wav", answered + 100 * (f + 1)});
        // Frame 5 sounds twice at 600 ms, which makes 21 entries for 20 frames.
        if (f == 5) yes.push_back(yes.back()); // the frame's own sound, then the end test's
    }
    EXPECT_EQ(heard(h), yes) << "restarted at every frame, and no further question";
    EXPECT_FALSE(h.timer("Timer1").enabled());
    EXPECT_FALSE(h.timer("Timer2").enabled());
    h.click("Image1");
    EXPECT_FALSE(h.timer("Timer2").enabled()) << "not judged after the end";

    // Start after a finished game clears the score and the banner first. Otherwise the old count
    // of 20 would end the new game at its first feedback frame.
    start(2); // a new game
    EXPECT_EQ(count(Side::Right), "0");
    EXPECT_EQ(h.caption("Label6"), "");
    EXPECT_EQ(h.timer("Timer1").due(), h.now() + 5000);
}

// The last time-out differs from the 19 before it: it asks no new question but starts the wrong
// feedback, since the end test and the banner belong to the feedback frames.
TEST_F(QuizFeedbackTest, TheTwentiethWrongByTimeOutShowsAtOnceAndRunsTheWrongFeedback) {
    start(1);
    h.advance(19 * 5000);
    EXPECT_EQ(count(Side::Wrong), "19");
    // Stops 1 ms short of the twentieth tick, so the log holds only what that tick and the later
    // ones cause.
    h.advance(4999);
    h.clearLog();
    h.advance(1);
    EXPECT_EQ(count(Side::Wrong), "20") << "a time-out writes its count at once";
    EXPECT_TRUE(heard(h).empty()) << "the twentieth time-out asks nothing";
    EXPECT_TRUE(h.timer("Timer3").enabled());
    EXPECT_FALSE(h.timer("Timer1").enabled());

    h.advance(100);
    EXPECT_EQ(h.caption("Label6"), "Bad!");
    EXPECT_EQ(h.control("Label6").foreColor(), kBlue);
    EXPECT_EQ(h.picture("Image27"), box(1));
    h.advance(100000);
    EXPECT_EQ(heard(h).size(), 21u) << "no.wav at each of the 20 frames, twice at frame 5; nothing after";
    for (const Heard& sound : heard(h))
        EXPECT_EQ(sound.file, "\\ongen\\no.wav");
    EXPECT_EQ(h.picture("Image27"), box(1));
    EXPECT_EQ(quiz->phase(), QuizPhase::Finished);
}

// One frame counter serves both sides. Start stops the run without clearing it, so the next
// answer, here a wrong one, goes on from frame 4 and not from frame 0.
TEST_F(QuizFeedbackTest, StartCutsARunShortAndTheNextRunResumesAtTheKeptFrame) {
    start(1);
    h.click("Image1");
    // Frames 0 to 3 ran at 100, 200, 300 and 400 ms. The counter stands at 4, while the box still
    // shows the picture of frame 3.
    h.advance(450);
    start(2);
    EXPECT_EQ(h.picture("Image27"), box(5)) << "the box keeps the frame it stood at";
    EXPECT_EQ(quiz->feedbackFrame, 4);
    EXPECT_FALSE(h.timer("Timer2").enabled());
    EXPECT_EQ(count(Side::Right), "0") << "frame 17 never came";

    h.click("Image1"); // wrong this time
    int64_t answered = h.now();
    h.clearLog();
    Strings boxes = boxesOver(h, 2);
    EXPECT_EQ(boxes, (Strings{box(3), box(4)}));
    // Frame 5 is now the second frame of the run, so its sound comes 200 ms after the answer
    // instead of 600.
    EXPECT_EQ(heard(h), (std::vector<Heard>{{"\\ongen\\no.wav", answered + 200}}));
    // 200 + 1300 ms makes 15 ticks, frames 4 to 18. Frame 19 is still to come and stops the timer.
    h.advance(1300);
    EXPECT_TRUE(h.timer("Timer3").enabled());
    h.advance(100);
    EXPECT_FALSE(h.timer("Timer3").enabled()) << "frames 4 to 19: 1.6 s";
    EXPECT_EQ(quiz->feedbackFrame, 0);
    EXPECT_EQ(count(Side::Wrong), "1");
    EXPECT_EQ(count(Side::Right), "0") << "the cut-off run's count waits for a run of its own side";
    EXPECT_EQ(h.timer("Timer1").due(), answered + 5100) << "the clock still starts at the first tick";
}

// A run resumed at frame 18 or 19 never reaches frame 17, where the count is normally written, so
// one of the frames left has to write it.
TEST_F(QuizFeedbackTest, ARunResumedAfterItsCountFrameStillEndsOnTheTrueCount) {
    for (int keptAt : {18, 19}) {
        SCOPED_TRACE(keptAt);
        h.click("Image31");
        answer(Side::Right, 3);
        start(1);
        h.click("Image2");
        // With 18 the cut comes at 1850 ms, just after frame 17 has run, and the half frame of 50
        // ms keeps it clear of a tick.
        h.advance(100 * keptAt + 50);
        start(1);
        ASSERT_EQ(quiz->feedbackFrame, keptAt);
        h.click("Image1");
        // Plays exactly the rest of the run: two frames from 18, or one from 19.
        h.advance(100 * (20 - keptAt));
        EXPECT_FALSE(h.timer("Timer2").enabled());
        EXPECT_EQ(count(Side::Right), "4");
        EXPECT_EQ(count(Side::Wrong), "1");
        EXPECT_EQ(h.picture("Image27"), box(1));
    }
}

// Resumes the winning run at frame 18, so both the banner and the count of 20 have to come from
// the last two frames.
TEST_F(QuizFeedbackTest, AGameWonByAResumedRunShowsTwentyBesideGood) {
    answer(Side::Right, 19);
    start(1);
    h.click("Image2");
    h.advance(1850);
    start(1);
    h.click("Image1");
    h.advance(200);
    EXPECT_EQ(h.caption("Label6"), "Good!");
    EXPECT_EQ(count(Side::Right), "20");
    EXPECT_EQ(quiz->phase(), QuizPhase::Finished);
}

// Reset brings the count below 20 while the final run is still playing. The remaining frames then
// find no finished game, and the first of them starts the clock again.
TEST_F(QuizFeedbackTest, ResetInTheFinalRunTurnsTheGameBackOn) {
    answer(Side::Right, 19);
    start(1);
    h.click("Image1");
    int64_t answered = h.now();
    h.advance(500);
    ASSERT_EQ(h.caption("Label6"), "Good!");
    h.click("Image31");
    EXPECT_EQ(h.caption("Label6"), "");
    EXPECT_EQ(count(Side::Right), "0");
    h.clearLog();
    nextItem(h, 3, 3);
    // From 500 ms to 1800 ms: frame 5 restarts the clock at 600 ms and frame 17 writes the cleared
    // count.
    h.advance(1300);
    EXPECT_EQ(count(Side::Right), "0") << "frame 17 writes the count as it stands";
    EXPECT_EQ(h.caption("Label6"), "") << "the banner is not set again";
    // Reaches 5599 ms after the answer, 1 ms before the tick of the clock that frame 5 started.
    h.advance(3799);
    EXPECT_EQ(heard(h), (std::vector<Heard>{{"\\ongen\\yes.wav", answered + 600}}))
        << "the run's own sound only: the end test no longer sounds";
    h.advance(1); // 5 s after the frame that found the count below 20
    EXPECT_EQ(heard(h).back(), (Heard{"\\t\\3.wav", answered + 5600})) << "a new question without Start";
    EXPECT_EQ(quiz->phase(), QuizPhase::QuestionOpen);
}

} // namespace
} // namespace zarnavel::testing

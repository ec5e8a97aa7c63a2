// The clock quiz: no answer time and no Stop, a 22-frame feedback that asks the next time itself, and a
// Start and a Reset that always begin again.
#include "lessons/picture_quiz/tests/picture_quiz_fixture.h"

#include "lessons/listening_quiz/feedback_animation.h"

namespace zarnavel::testing {
namespace {

const Member& kClock = kMembers[6];

std::string box(int n) {
    return FeedbackAnimation::boxPicture(n);
}

// Each test begins on the clock quiz at rest; the base class's start is wrapped with the quiz
// filled in.
class ClockQuizTest : public PictureQuizTest {
  protected:
    ClockQuizTest() { enter(kClock); }
    void start(int item) { PictureQuizTest::start(kClock, item); }
    /// `n` answers on one tile, each with the next question scripted to item 1 and played out.
    void answers(const char* tile, int n) {
        for (int i = 0; i < n; ++i) {
            // The run's last frame asks the next question by itself, so its item must be scripted
            // before the run is played out. With item 1 asked each time, Image1 is right and
            // Image2 wrong. The first answer needs item 1 open already.
            h.scriptIndex(1, 18);
            h.click(tile);
            h.advance(2200);
        }
    }
    /// The game as it stands after the load step, Reset or the start of Start.
    void expectAtRest() {
        EXPECT_EQ(h.caption("Label4"), "0");
        EXPECT_EQ(h.caption("Label5"), "0");
        EXPECT_EQ(h.caption("Label6"), "");
        EXPECT_EQ(h.picture("Image27"), box(1));
        // Empty even with a question open, as this quiz runs a timer for the feedback but none for
        // the answer.
        EXPECT_EQ(running(), "");
    }
};

TEST_F(ClockQuizTest, AQuestionLeftAMinuteCountsNothingAndAsksNothing) {
    start(4);
    h.clearLog();
    h.advance(60000);
    EXPECT_TRUE(h.played().empty());
    EXPECT_EQ(h.caption("Label5"), "0");
    EXPECT_EQ(h.caption("Label1"), "It's five o'clock.");
    h.click("Image4");
    EXPECT_EQ(running(), "Timer2") << "still open";
}

TEST_F(ClockQuizTest, ARunShowsTheCountAtSixHundredAndAsksTheNextTimeAtTwentyTwoHundred) {
    struct Case {
        const char* tile;
        const char* timer;
        const char* count;
        int open;
        const char* sound;
    };
    for (const Case& c : {Case{"Image2", "Timer2", "Label4", 5, "\\ongen\\yes.wav"},
                          Case{"Image3", "Timer3", "Label5", 4, "\\ongen\\no.wav"}}) {
        SCOPED_TRACE(c.timer);
        start(2);
        h.click(c.tile);
        int64_t answered = h.now();
        h.clearLog();
        h.scriptIndex(6, 18);
        Strings boxes, counts;
        for (int f = 0; f < 22; ++f) {
            h.advance(100);
            boxes.push_back(h.picture("Image27"));
            counts.push_back(h.caption(c.count));
        }
        std::string o = box(c.open);
        // Entry f is taken (f + 1) * 100 ms after the click. The box opens at 400 ms, falls back
        // for one frame, stays open from 600 to 1700 and closes again by way of pictures 3 and 2.
        EXPECT_EQ(boxes, (Strings{box(1), box(2), box(3), o,      box(3), o,     o, o, o, o, o, o, o, o, o, o,
                                  o,      box(3), box(2), box(1), box(1), box(1)}));
        EXPECT_EQ(counts[4], "0");
        EXPECT_EQ(counts[5], "1") << "600 ms after the click";
        EXPECT_EQ(counts[21], "1");
        EXPECT_EQ(heard(h),
                  (std::vector<Heard>{{c.sound, answered + 600}, {"\\jikan\\6.wav", answered + 2200}}));
        EXPECT_EQ(h.caption("Label1"), "It's ten twenty.");
        EXPECT_EQ(running(), "");
        h.press("Image31");
        h.release("Image31");
    }
}

TEST_F(ClockQuizTest, StartBeginsANewGameInTheMiddleOfOneAndOfARun) {
    start(1);
    answers("Image1", 3);
    answers("Image2", 2);
    ASSERT_EQ(h.caption("Label4"), "3");
    h.clearLog();
    start(5);
    expectAtRest();
    EXPECT_EQ(h.words(kClock.id), (Strings{"Close", "Close", "Open", "Play"})) << "the sound stopped first";
    EXPECT_EQ(h.played(), (Strings{"\\jikan\\5.wav"}));
    EXPECT_EQ(h.caption("Label1"), "It's six ten.");

    h.click("Image5");
    // Past the count and sound at 600 ms but short of the question at 2200, so a run that went on
    // would be heard below.
    h.advance(700);
    start(7);
    expectAtRest();
    h.clearLog();
    h.advance(3000);
    EXPECT_TRUE(h.played().empty()) << "the run is over, not resumed";
    EXPECT_EQ(h.caption("Label4"), "0");
    h.click("Image7");
    EXPECT_EQ(running(), "Timer2");
    // A run picked up after frame 6, where the last one was cut, would already be past the count
    // at 600 ms.
    h.advance(600);
    EXPECT_EQ(h.caption("Label4"), "1") << "a fresh run from frame 0";
}

TEST_F(ClockQuizTest, ResetOnThePressAloneClearsEverythingAndAsksNothing) {
    start(1);
    // Together with the click below, this leaves a wrong answer counted and a right one 300 ms
    // into its run, so Reset has both a count and a timer to clear.
    answers("Image2", 1);
    h.click("Image1");
    h.advance(300);
    h.clearLog();
    // The checks come before the release below, so what they see is the work of the press.
    h.press("Image31");
    EXPECT_EQ(h.picture("Image31"), "\\hako\\reseton.jpg");
    expectAtRest();
    EXPECT_EQ(h.caption("Label1"), "");
    EXPECT_EQ(h.words(kClock.id), (Strings{"Close"}));
    h.releaseAt(500, 100);
    // No question is open after Reset, so the tile isn't judged.
    h.click("Image1");
    h.advance(10000);
    EXPECT_TRUE(h.played().empty());
    EXPECT_EQ(running(), "");
}

TEST_F(ClockQuizTest, TheTwentiethAnswerEndsTheGameWithItsSoundAtEveryFrame) {
    struct Case {
        const char* tile;
        const char* banner;
        Color colour;
        const char* sound;
    };
    for (const Case& c : {Case{"Image1", "Good!", kRed, "\\ongen\\yes.wav"},
                          Case{"Image2", "Bad!", kBlue, "\\ongen\\no.wav"}}) {
        SCOPED_TRACE(c.banner);
        start(1);
        // Nineteen answers leave the next one to end the game; Start has brought the second case's
        // counts back to 0.
        answers(c.tile, 19);
        h.clearLog();
        h.click(c.tile);
        int64_t answered = h.now();
        // The banner is there from the first frame, long before the run is over.
        h.advance(100);
        EXPECT_EQ(h.caption("Label6"), c.banner);
        EXPECT_EQ(h.control("Label6").foreColor(), c.colour);
        h.advance(2100);
        std::vector<int64_t> frames;
        for (const Heard& x : heard(h)) {
            EXPECT_EQ(x.file, c.sound) << "no question";
            // Sounds played at the same moment count as one frame, so the list holds one time for
            // each of the 22 frames.
            if (frames.empty() || frames.back() != x.at) frames.push_back(x.at);
        }
        EXPECT_EQ(frames.size(), 22u);
        EXPECT_EQ(frames.back(), answered + 2200);
        h.clearLog();
        for (int k = 1; k <= 18; ++k)
            h.click("Image" + std::to_string(k));
        h.advance(5000);
        EXPECT_TRUE(h.played().empty());
        EXPECT_EQ(running(), "") << "no tile is judged until Start";
    }
}

} // namespace
} // namespace zarnavel::testing

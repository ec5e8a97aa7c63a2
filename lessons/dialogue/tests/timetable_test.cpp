// Every scene of the three conversations played through: each line on its time with its recording,
// captions and picture steps, and the screen cleared the fixed time after the last line.
#include "lessons/dialogue/tests/conversation_fixture.h"

#include <algorithm>

namespace zarnavel::testing {
namespace {

// Plays each scene of the three conversations from its button click to the cleared screen, and
// checks every line at the millisecond it is due. The due times come from the fixture's lineTime,
// while the table below holds literal times for the last line and the clearing, so an error shared
// by the script and the helper still shows. Two further tests look closer at the wait each line
// sets for the next, and at when illustrations are put up and replaced.
struct SceneLength {
    const char* screen;
    int scene;               // 0 to 2
    int lastLineAt, clearAt; // ms from the click
};

// The gap between the two times is the clearing delay: 52500 - 48500 = 4000 ms on かいわ and かいわ2,
// but 58500 - 52000 = 6500 ms on かいわ3.
const SceneLength kLengths[] = {
    {"かいわ", 0, 48500, 52500},  {"かいわ", 1, 46500, 50500},  {"かいわ", 2, 55000, 59000},
    {"かいわ2", 0, 79000, 83000}, {"かいわ2", 1, 71000, 75000}, {"かいわ2", 2, 74000, 78000},
    {"かいわ3", 0, 52000, 58500}, {"かいわ3", 1, 62000, 68500}, {"かいわ3", 2, 83500, 90000},
};

class Timetable : public ConversationFixture, public ::testing::Test {
  protected:
    /// What line n's steps left in place, checked at the instant it is spoken.
    void expectSteps(int n) {
        // Each step is compared with the state after all of the line's steps have run, so a line
        // that set one control to two different states would fail here.
        for (const LineStep& step : line(n).steps) {
            std::string control(step.control);
            switch (step.kind) {
            case StepKind::Show:
                EXPECT_EQ(h.picture(control), file(step.file)) << control;
                break;
            case StepKind::Clear:
                EXPECT_EQ(h.picture(control), "") << control;
                break;
            case StepKind::Reveal:
            case StepKind::Hide:
                EXPECT_EQ(h.visible(control), step.kind == StepKind::Reveal) << control;
                break;
            // Other kinds of step leave nothing that is checked here.
            default:
                break;
            }
        }
    }
};

TEST_F(Timetable, EachLineIsHeardAndShownOnItsTimeAndTheSceneClearsAfterItsLastLine) {
    // With the dictionary open only Label2 may differ; times, recordings and pictures must be the
    // same in both passes.
    for (bool dictionaryOpen : {false, true}) {
        for (const SceneLength& length : kLengths) {
            enter(length.screen);
            if (dictionaryOpen) h.click("Image8");
            const ConversationScene& s = screen->scenes[static_cast<size_t>(length.scene)];
            SCOPED_TRACE(std::string(length.screen) + " scene " + std::to_string(length.scene + 1) +
                         (dictionaryOpen ? ", dictionary open" : ""));
            h.clearLog();
            h.click(s.button);
            // Taken right after the click, as all of the scene's times count from it.
            const int64_t start = h.now();
            EXPECT_EQ(h.picture("Image5"), face(s.left, false));
            EXPECT_EQ(h.picture("Image6"), face(s.right, false));
            EXPECT_EQ(h.picture("Image7"), "");
            for (int n = s.first; n <= s.last; ++n) {
                SCOPED_TRACE(n);
                const int64_t at = start + lineTime(n);
                // One millisecond early the count must still be that of the lines before: for the
                // third line of a scene, 2 here and 3 at its time.
                h.advanceTo(at - 1);
                ASSERT_EQ(h.played().size(), static_cast<size_t>(n - s.first)) << "not before its time";
                h.advanceTo(at);
                // An assertion that ends the test on failure, since back() below must not be
                // called on an empty list.
                ASSERT_EQ(h.played().size(), static_cast<size_t>(n - s.first + 1));
                EXPECT_EQ(h.played().back(), recording(n));
                EXPECT_EQ(h.caption("Label1"), line(n).english);
                EXPECT_EQ(h.caption("Label2"), dictionaryOpen ? line(n).japanese : "");
                expectSteps(n);
                // The two timers hand over at the last line: Timer3 brings the next line, Timer4
                // the clearing, and exactly one of them runs after each line.
                EXPECT_EQ(h.timer("Timer3").enabled(), n != s.last);
                EXPECT_EQ(h.timer("Timer4").enabled(), n == s.last);
            }
            EXPECT_EQ(lineTime(s.last), length.lastLineAt);
            h.advanceTo(start + length.clearAt - 1);
            EXPECT_EQ(h.caption("Label1"), line(s.last).english);
            // Counted just before the clearing, so that any command sent to the player by the
            // clearing itself would raise the number.
            const size_t wordsBefore = h.words().size();
            h.advanceTo(start + length.clearAt);
            EXPECT_EQ(scene(), (Strings{"", "", "", "", ""}));
            EXPECT_EQ(h.words().size(), wordsBefore) << "the last recording plays on";
            EXPECT_EQ(running(), (std::vector<bool>{false, false, false, false}));
            // Long enough for another line or scene to begin if a timer had been left running.
            h.advance(20000);
            EXPECT_EQ(h.played().size(), static_cast<size_t>(s.last - s.first + 1)) << "and the screen waits";
            EXPECT_EQ(h.picture(s.button), file(s.plain));
        }
    }
}

TEST_F(Timetable, TheLineWaitsFollowTheMouthFramesOfEachScreen) {
    // The interval a line sets is the time to the next line; the last line of a scene sets it too, on the
    // stopped clock, which the next scene click sets back to 1500 ms.
    struct Case {
        const char* screen;
        int line, frames, interval;
    };
    // The wait depends on the screen as well as on the frames: 16 frames give 5000 ms on かいわ and
    // かいわ2 but 6000 ms on かいわ3.
    for (const Case& c :
         {Case{"かいわ", 18, 2, 2000}, Case{"かいわ", 37, 16, 5000}, Case{"かいわ2", 45, 16, 5000},
          Case{"かいわ3", 7, 16, 6000}, Case{"かいわ3", 14, 18, 7000}, Case{"かいわ3", 25, 22, 8500},
          Case{"かいわ", 46, 2, 2000}}) {
        SCOPED_TRACE(std::string(c.screen) + " " + std::to_string(c.line));
        enter(c.screen);
        playTo(c.line);
        // Checks the script first, so that a changed frame count is reported as such and not only
        // as a wrong interval.
        EXPECT_EQ(line(c.line).talkFrames, c.frames);
        EXPECT_EQ(h.timer("Timer3").interval(), c.interval);
        h.click(sceneOf(c.line).button);
        EXPECT_EQ(h.timer("Timer3").interval(), 1500);
        EXPECT_TRUE(h.timer("Timer3").enabled());
    }
}

TEST_F(Timetable, ALineShowsThePictureItNamesEvenWhenItIsAlreadyThere) {
    enter("かいわ");
    playTo(31);
    EXPECT_EQ(h.picture("Image7"), "\\kaiwa\\family.jpg");
    h.advance(lineTime(35) - lineTime(31) - 1);
    EXPECT_EQ(h.picture("Image7"), "\\kaiwa\\teacher.jpg");
    h.clearLog();
    h.advance(1);
    EXPECT_EQ(h.picture("Image7"), "\\kaiwa\\family.jpg");
    EXPECT_EQ(std::ranges::count(h.picturesAsked(), std::string("\\kaiwa\\family.jpg")), 1);

    // Scene 2 shows no illustration before Daniel says he is from America.
    h.click("Image3");
    for (int n = 16; n <= 21; ++n) {
        h.advance(n == 16 ? 1500 : waitAfter("かいわ", line(n - 1).talkFrames));
        EXPECT_EQ(h.picture("Image7"), "") << n;
    }
    h.advance(waitAfter("かいわ", line(21).talkFrames));
    EXPECT_EQ(h.picture("Image7"), "\\kaiwa\\america.jpg");
}

} // namespace
} // namespace zarnavel::testing

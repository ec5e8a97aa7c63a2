// The talking mouth on a small screen of its own: one face, one timer, the parameters each use sets.
#include "host/headless/harness.h"
#include "lessons/picture/mouth_flap.h"

#include <gtest/gtest.h>

namespace zarnavel {
namespace {

// Runs a MouthFlap on a small screen and reads the face after each 100 ms step. FlapSetup holds
// the parameters fixed at construction, FlapScreen wires a timer to the flap and three buttons to
// start, stop and leave, and Flap puts that screen into a harness together with a second one to
// leave to. Tests steer a run through the screen's public members, which the flap and the start
// button read while the screen is in use, and compare the faces as a string of one letter per
// step.
constexpr const char* kOpen = "\\test\\o.jpg";
constexpr const char* kClosed = "\\test\\c.jpg";

struct FlapSetup {
    // BeforeIncrement shows the counter's value and then raises it, so a run from 0 begins with
    // frame 0; AfterIncrement raises it first and begins with frame 1.
    FrameCount count = FrameCount::BeforeIncrement;
    // A frame without an entry leaves the face as it is: with the last frame at 9, frames 7 and 8
    // keep the open mouth of frame 6, and 9 shows the rest.
    std::function<MouthShape(int)> schedule = scheduleTable({{0, MouthShape::Open},
                                                             {1, MouthShape::Closed},
                                                             {2, MouthShape::Open},
                                                             {3, MouthShape::Closed},
                                                             {4, MouthShape::Open},
                                                             {5, MouthShape::Closed},
                                                             {6, MouthShape::Open}});
    int last = 9; // 0: the screen's variable `lastOfRun` decides
    MouthShape rest = MouthShape::Closed;
    // When false, the counter stays at the last frame's number after the run.
    bool zeroAtEnd = true;
};

class FlapScreen : public Screen {
  public:
    explicit FlapScreen(FlapSetup setup)
        : Screen("口"),
          mouth(*this, mouthFrame,
                {.timer = "Timer1",
                 .target = fixedTarget(*this, "Image1"),
                 .open = kOpen,
                 .closed = kClosed,
                 .count = setup.count,
                 .schedule = setup.schedule,
                 .isLast = setup.last > 0 ? lastFrame(setup.last) : std::function<bool(int)>([this](int f) {
                     // Read through the screen at each tick, not copied at construction, so a test
                     // can set it after the screen is built and even during a run.
                     return f == lastOfRun;
                 }),
                 .rest = setup.rest,
                 .zeroAtEnd = setup.zeroAtEnd,
                 .alsoAtFrame = [this](int f) { framesSeen.push_back(f); }}) {
        // The flap switches the timer on and off by its name, but its frames advance only because
        // the screen passes the tick on.
        onTick("Timer1", [this] { mouth.tick(); });
        onClick("Image2", [this] { mouth.start(zeroOnStart, restart); });
        onClick("Image3", [this] { mouth.stop(); });
        onClick("Image4", [this] { leaveTo("外"); });
    }
    ScreenDesign design() const override {
        return {.controls = {Image("Image1", 0, 0, 100, 100).pic("face"),
                             Image("Image2", 200, 0, 50, 50).hand(), Image("Image3", 300, 0, 50, 50).hand(),
                             Image("Image4", 400, 0, 50, 50).hand(), Timer("Timer1", 100, false)}};
    }

    int mouthFrame = 0;
    int lastOfRun = 0;
    bool zeroOnStart = true;
    FlapRestart restart = FlapRestart::StopFirst;
    std::vector<int> framesSeen;
    // Keep this the last member: members are initialised in the order declared, and the flap works
    // on mouthFrame, whose own initialiser must have run before the flap is built.
    MouthFlap mouth;
};

class Elsewhere : public Screen {
  public:
    Elsewhere() : Screen("外") {
        onClick("Image1", [this] { leaveTo("口"); });
    }
    ScreenDesign design() const override { return {.controls = {Image("Image1", 0, 0, 50, 50).hand()}}; }
};

struct Flap {
    // Must be declared before screen, whose initialiser calls h.add.
    headless::Harness h;
    FlapScreen& screen;
    explicit Flap(FlapSetup setup = {}) : screen(h.add<FlapScreen>(std::move(setup))) {
        h.add<Elsewhere>();
        h.show("口");
    }
    /// The face at each of the next `ticks` 100 ms steps: "o", "c" or the design picture.
    std::string faces(int ticks) {
        std::string seen;
        for (int i = 0; i < ticks; ++i) {
            h.advance(100);
            std::string p = h.picture("Image1");
            // A picture that is none of the three becomes "?", so it fails the comparison instead
            // of passing for a known face.
            seen += p == kOpen ? 'o' : p == kClosed ? 'c' : p == "design:face" ? 'd' : '?';
        }
        return seen;
    }
};

TEST(MouthFlap, TheQuestionScenesScheduleHoldsTheOpenMouthThroughItsGapsAndRestsClosed) {
    Flap f;
    f.h.click("Image2");
    EXPECT_EQ(f.faces(12), "ocococoooccc") << "frames 0 to 9, then nothing";
    EXPECT_FALSE(f.h.timer("Timer1").enabled());
    EXPECT_EQ(f.screen.mouthFrame, 0) << "the last frame hands the counter over at 0";
    // The hook runs for frames without a schedule entry, 7 and 8, and for the last frame too.
    EXPECT_EQ(f.screen.framesSeen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(MouthFlap, ARestartBeforeTheEndBeginsAgainAFullIntervalLater) {
    Flap f;
    f.h.click("Image2");
    f.h.advance(450); // frames 0 to 3 shown, the countdown halfway to frame 4
    f.h.click("Image2");
    f.h.advance(50);
    // Frame 3 left the mouth closed and frame 4 would open it, so a closed face at 500 ms shows
    // that the old countdown was dropped.
    EXPECT_EQ(f.h.picture("Image1"), kClosed) << "the old run's frame 4 never comes";
    f.h.advance(50);
    EXPECT_EQ(f.h.picture("Image1"), kOpen) << "frame 0 of the new run, 100 ms after the start";
    EXPECT_EQ(f.screen.mouthFrame, 1);
}

TEST(MouthFlap, KeepingTheCountdownBringsTheNextFrameWhenTheOldTimerWasDue) {
    Flap f;
    f.screen.restart = FlapRestart::KeepCountdown;
    f.h.click("Image2");
    f.h.advance(450);
    f.h.click("Image2");
    f.h.advance(50); // the running countdown: the new run's frame 0 at 500 ms
    EXPECT_EQ(f.h.picture("Image1"), kOpen);
    // Frame 4 of the old run would show an open mouth as well; the counter tells them apart, being
    // 1 after the new frame 0 but 5 had the old run gone on.
    EXPECT_EQ(f.screen.mouthFrame, 1);
}

TEST(MouthFlap, ARunStoppedEarlyShowsTheRestWhateverItsFrame) {
    Flap f;
    f.h.click("Image2");
    f.h.advance(100);
    // Stops the test unless the mouth is open, since otherwise the closed face after the stop
    // would prove nothing.
    ASSERT_EQ(f.h.picture("Image1"), kOpen);
    f.h.click("Image3");
    EXPECT_EQ(f.h.picture("Image1"), kClosed);
    EXPECT_EQ(f.faces(10), "cccccccccc");
}

TEST(MouthFlap, ClosingMidRunStopsItAndTheNextShowingHasTheDesignFace) {
    Flap f;
    f.h.click("Image2");
    f.h.advance(300);
    f.h.click("Image4");
    f.h.advance(2000);
    EXPECT_EQ(f.screen.mouthFrame, 3) << "no tick of a closed screen";
    // This Image1 is the other screen's button back, not the face.
    f.h.click("Image1");
    EXPECT_EQ(f.h.picture("Image1"), "design:face");
    f.h.click("Image2");
    // The counter still stood at 3, whose frame is closed, so an open mouth means that the run
    // began at 0.
    EXPECT_EQ(f.faces(1), "o") << "the start sets the counter";
}

TEST(MouthFlap, TheUsesParametersAsATable) {
    struct Case {
        const char* name;
        FlapSetup setup;
        int lastOfRun;
        bool zeroOnStart;
        int counterBefore;
        std::string faces;
        int counterAfter;
    };
    auto oddOpen = scheduleByParity(MouthShape::Open, MouthShape::Closed);
    // First case: frames 1 to 5 give "ococo", the last frame 6 shows the closed rest, and two idle
    // steps follow. Second: the counter starts at 3, so frames 4, 5 and 6 give "coc". Third: frame
    // 0 has no entry and keeps the design face, 1 to 3 give "coc", and frame 4 shows the open
    // rest. Its table lists frame 3 before 2 because entries are found by frame number, not by
    // position.
    std::vector<Case> cases{
        {"after the increment, odd frames open, a per-run last frame",
         {.count = FrameCount::AfterIncrement, .schedule = oddOpen, .last = 0, .zeroAtEnd = false},
         6,
         true,
         0,
         "ocococcc",
         6},
        {"the counter kept: a start without zeroing goes on from it",
         {.count = FrameCount::AfterIncrement, .schedule = oddOpen, .last = 0, .zeroAtEnd = false},
         6,
         false,
         3,
         "coccc",
         6},
        {"an open rest, as on a mouth button",
         {.schedule =
              scheduleTable({{1, MouthShape::Closed}, {3, MouthShape::Closed}, {2, MouthShape::Open}}),
          .last = 4,
          .rest = MouthShape::Open},
         0,
         true,
         0,
         "dcocooo",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flap f(c.setup);
        f.screen.lastOfRun = c.lastOfRun;
        f.screen.zeroOnStart = c.zeroOnStart;
        // Matters just where zeroOnStart is false; otherwise the click sets the counter to 0.
        f.screen.mouthFrame = c.counterBefore;
        f.h.click("Image2");
        // The expected string sets the number of steps; its repeated letters at the end cover
        // ticks after the last frame.
        EXPECT_EQ(f.faces(static_cast<int>(c.faces.size())), c.faces);
        EXPECT_EQ(f.screen.mouthFrame, c.counterAfter);
        EXPECT_FALSE(f.h.timer("Timer1").enabled());
    }
}

TEST(MouthFlap, ALastFrameDecidedAtEachTickFollowsTheVariableAsItChanges) {
    Flap f({.count = FrameCount::AfterIncrement,
            .schedule = scheduleByParity(MouthShape::Open, MouthShape::Closed),
            .last = 0,
            .zeroAtEnd = false});
    f.screen.lastOfRun = 10;
    f.h.click("Image2");
    EXPECT_EQ(f.faces(2), "oc");
    // Two frames have been shown, so the counter is 2 and the new end still lies ahead. The end is
    // tested by equality, so a value already passed would not be met: frame 3 opens the mouth and
    // frame 4 ends the run.
    f.screen.lastOfRun = 4; // a shorter reply clicked meanwhile
    EXPECT_EQ(f.faces(3), "occ");
    EXPECT_FALSE(f.h.timer("Timer1").enabled());
}

} // namespace
} // namespace zarnavel

// The frame's rules, seen through the test host.
#include "common/asset_path.h"
#include "common/tests/test_screens.h"
#include "host/headless/harness.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace zarnavel {
namespace {

using headless::Harness;
using testing::ChildScreen;
using testing::ParentScreen;
using testing::ProbeScreen;
using Strings = std::vector<std::string>;

class FrameTest : public ::testing::Test {
  protected:
    // The casts are unchecked, so the registered screens "parent" and "child" must really be of
    // these types. The pointers outlast a closing, since only the window goes and the screen
    // object stays.
    FrameTest() {
        harness.add(testing::registerTestScreens);
        parent = static_cast<ParentScreen*>(harness.runtime().find("parent"));
        child = static_cast<ChildScreen*>(harness.runtime().find("child"));
    }
    Harness harness;
    ParentScreen* parent;
    ChildScreen* child;
};

// Goes parent, child, parent, child, and compares what each second showing resets (pictures,
// captions) with what it keeps (`loads`, `ticks`).
TEST_F(FrameTest, ClosingKeepsVariablesAndTheNextShowingStartsFromTheDesign) {
    harness.show("parent");
    harness.click("Image3");
    EXPECT_EQ(harness.picture("Image3"), "\\hako\\hosi.jpg");
    harness.click("Image2");
    EXPECT_EQ(harness.front(), "child");
    EXPECT_FALSE(harness.isOpen("parent"));

    harness.click("Label1");
    EXPECT_EQ(harness.caption("Label1"), "clicked");
    // Timer1 of the child has an interval of 100, so the ticks come at 100, 200 and 300.
    harness.advance(300);
    EXPECT_EQ(child->ticks, 3);

    harness.click("Image1"); // back
    EXPECT_EQ(harness.front(), "parent");
    EXPECT_EQ(parent->loads, 2);
    EXPECT_EQ(harness.picture("Image3"), "") << "a picture loaded at run time is dropped at closing";
    EXPECT_EQ(harness.picture("Image2"), "design:face");

    // The clock isn't advanced after this second showing, so a count of 3 can only be the one left
    // from the first.
    harness.click("Image2");
    EXPECT_EQ(harness.caption("Label1"), "hello");
    EXPECT_EQ(child->ticks, 3) << "variables live for the whole run";
}

// Four commands are expected in one log across both players: the child's "close", then the
// parent's "Close", "Open" and "play". Were the parent shown first, its entry sound would start
// while the child's was still playing.
TEST_F(FrameTest, BackButtonStopsTheSoundBeforeTheParentsEntrySound) {
    harness.show("parent");
    harness.click("Image2");
    harness.clearLog();
    // Press and release are sent apart so that the pressed picture can be read between them; the
    // release completes the click that leaves the screen.
    harness.press("Image1");
    EXPECT_EQ(harness.picture("Image1"), "\\hako\\tojiruon.jpg");
    harness.release("Image1");
    ASSERT_EQ(harness.commands().size(), 4u);
    auto log = harness.commands();
    EXPECT_EQ(log[0].screen, "child");
    EXPECT_EQ(log[0].word, "close");
    EXPECT_EQ(log[1].screen, "parent");
    EXPECT_EQ(harness.words("parent"), (Strings{"Close", "Open", "play"}));
    EXPECT_EQ(log[3].file, "\\ongen\\title.wav");
    EXPECT_EQ(harness.played(), (Strings{"\\ongen\\title.wav"}));
}

// Each log entry holds the properties as its command found them and the state after it. The first
// "Close" meets a player already closed, yet it still uses up Wait, which is why the "Open" after
// it finds false.
TEST_F(FrameTest, EntrySoundSetsThePlayerUpThenClosesOpensAndPlays) {
    harness.show("child");
    auto log = harness.commands("child");
    ASSERT_EQ(harness.words("child"), (Strings{"Close", "Open", "Play"}));
    EXPECT_EQ(log[0].after, PlayerState::Closed);
    EXPECT_EQ(log[1].after, PlayerState::Open);
    EXPECT_EQ(log[2].after, PlayerState::Playing);
    EXPECT_EQ(log[2].file, "\\ongen\\top.wav");
    EXPECT_EQ(log[0].deviceType, "WaveAudio");
    EXPECT_TRUE(log[0].wait) << "Wait is set before the first command";
    EXPECT_FALSE(log[1].wait) << "and holds for that command only";
    EXPECT_FALSE(log[0].notify);
    EXPECT_FALSE(log[0].shareable);
    const Window* window = harness.runtime().find("child")->window();
    ASSERT_NE(window, nullptr);
}

// The stop word goes out before the target is looked up, so the sound is cut even though the
// parent then stays in front.
TEST_F(FrameTest, ALeaveToAScreenNotBuiltStopsButShowsAndClosesNothing) {
    harness.show("parent");
    harness.clearLog();
    harness.click("Image4");
    EXPECT_EQ(harness.front(), "parent");
    EXPECT_EQ(harness.words(), (Strings{"Close"}));
}

// The parent stays open under the child, so showing it again reorders the stack and skips the load
// step: `loads` remains 1.
TEST_F(FrameTest, ShowingAnOpenScreenOnlyBringsItToTheFront) {
    harness.show("parent");
    harness.runtime().showScreen("child");
    harness.runtime().showScreen("parent");
    EXPECT_EQ(harness.front(), "parent");
    EXPECT_EQ(parent->loads, 1);
}

// The mouse.

TEST_F(FrameTest, PressReleasedOffTheControlGetsMouseUpButNoClick) {
    // The point (5, 700) lies off both controls pressed here. MouseUp goes to the control that
    // took the press, wherever the pointer is by then; a click also needs the release to fall on
    // that control.
    harness.show("child");
    harness.press("Label1");
    harness.releaseAt(5, 700);
    EXPECT_EQ(child->mouseUps, 1);
    EXPECT_EQ(harness.caption("Label1"), "hello");

    // Had the release counted as a click, the back button would have left for the parent. The
    // child still in front shows that only its MouseUp ran.
    harness.press("Image1");
    harness.releaseAt(5, 700);
    EXPECT_EQ(harness.front(), "child");
    EXPECT_EQ(harness.picture("Image1"), "\\hako\\tojiru.jpg") << "this back button restores on MouseUp";
}

// The right button gives the pressed look, since MouseDown comes for any button, but its release
// sends no Click and so the screen isn't left.
TEST_F(FrameTest, OnlyTheLeftButtonClicksButEveryButtonPresses) {
    harness.show("child");
    harness.press("Image1", -1, RightButton);
    EXPECT_EQ(harness.picture("Image1"), "\\hako\\tojiruon.jpg");
    harness.release("Image1", -1, RightButton);
    EXPECT_EQ(harness.front(), "child");
}

TEST_F(FrameTest, TheTopmostControlTakesTheEventEvenWithoutAHandler) {
    harness.show("parent");
    harness.clickAt(60, 60); // Image1 lies over Image3 here and has no handler
    EXPECT_EQ(harness.picture("Image3"), "");
    harness.clickAt(120, 120); // only Image3
    EXPECT_EQ(harness.picture("Image3"), "\\hako\\hosi.jpg");
    EXPECT_TRUE(harness.runtime().handCursorAt(120, 120));
    EXPECT_FALSE(harness.runtime().handCursorAt(600, 600));
}

// A hidden control and a missing one must not be confused: the first gives false from `reachable`,
// the second throws, so a misspelt name can't pass as a hidden control.
TEST_F(FrameTest, HiddenControlsGetNothing) {
    harness.show("child");
    harness.clickAt(150, 210);
    EXPECT_EQ(child->hiddenClicks, 0);
    EXPECT_FALSE(harness.reachable("Label2"));
    EXPECT_THROW(harness.reachable("Label9"), std::logic_error) << "a name the screen lacks is no answer";
}

// A button under a strip of each kind of cover, and a banner over the bare window.
class CoveredScreen : public Screen {
  public:
    // `answered` is shared by the covers that have handlers, while `clicks` counts what gets
    // through to the button. The Hotspot answers only MouseDown, to show that a handler for any
    // mouse event makes a label take the click.
    CoveredScreen() : Screen("covered") {
        onClick("Button", [this] { ++clicks; });
        onClick("Answering", [this] { ++answered; });
        onMouseDown("Hotspot", [this] { ++answered; });
        onMouseMove([this] { ++moves; });
    }
    // Controls listed earlier lie on top, so the Button comes last and spans all the strips. Each
    // strip is 40 wide: the one at position n, from 0, covers x from 40n to 40n + 39. The Banner
    // lies lower, where there is no button beneath it.
    ScreenDesign design() const override {
        return {.controls = {
                    Label("Empty", 0, 0, 40, 100).transparent(),
                    Label("Filled", 40, 0, 40, 100),
                    Label("Framed", 80, 0, 40, 100).transparent().bordered(),
                    Label("Worded", 120, 0, 40, 100).text("a").transparent(),
                    Image("Blank", 160, 0, 40, 100),
                    Image("Outlined", 200, 0, 40, 100).bordered(),
                    Image("Unread", 240, 0, 40, 100),
                    PictureBox("Swatch", 280, 0, 40, 100, kRed),
                    Label("Hotspot", 320, 0, 40, 100).transparent().hand(),
                    Label("Answering", 360, 0, 40, 100).text("b").transparent(),
                    Label("Banner", 0, 200, 400, 100).transparent(),
                    Image("Button", 0, 0, 400, 100).pic("button").hand(),
                }};
    }
    // The fixture makes this file unreadable, so the image has been given a picture but has
    // nothing to show, and it must behave like the Blank one.
    void load() override { showPicture(image("Unread"), "\\hako\\unread.jpg"); }

    // Binds a handler after the window is made, which the window has to notice, as it otherwise
    // treats the Worded label as one that answers nothing.
    void answerWorded() {
        onClick("Worded", [this] { ++answered; });
    }

    // These run on for as long as the screen object lives, so tests that click in a loop compare
    // differences rather than totals.
    int clicks = 0, answered = 0, moves = 0;
    using Screen::label;
};

class CoverTest : public ::testing::Test {
  protected:
    // The rule for unreadable files must be in place before the showing, because the load step
    // already asks for the picture.
    CoverTest() {
        harness.pictures().setReadable([](const std::string& path) { return !path.ends_with("unread.jpg"); });
        screen = &harness.add<CoveredScreen>();
        harness.show("covered");
    }
    const Control* at(int x, int y) { return screen->window()->controlAt(x, y); }
    Harness harness;
    CoveredScreen* screen;
};

// A cover takes the click where it shows something or answers it; a transparent label that answers no
// mouse event lets it through even with words on it, as the button shows between its letters.
TEST_F(CoverTest, ACoverTakesTheClickOnlyWhereItShowsSomethingOrAnswersIt) {
    // `takes` says whether the cover itself gets the click; otherwise the button below must get
    // it.
    struct Case {
        const char* cover;
        bool takes;
    };
    // The cases must stand in the order of the design, because the column number alone picks the
    // strip to click.
    for (int column = 0; const Case& c : {Case{"Empty", false}, Case{"Filled", true}, Case{"Framed", false},
                                          Case{"Worded", false}, Case{"Blank", false}, Case{"Outlined", true},
                                          Case{"Unread", false}, Case{"Swatch", true}, Case{"Hotspot", true},
                                          Case{"Answering", true}}) {
        SCOPED_TRACE(c.cover);
        // The middle of the strip: Swatch is column 7, so x is 40 * 7 + 20 = 300, inside its range
        // of 280 to 319.
        const int x = 40 * column++ + 20, y = 50;
        const int before = screen->clicks;
        harness.clickAt(x, y);
        EXPECT_EQ(screen->clicks - before, c.takes ? 0 : 1);
        EXPECT_EQ(at(x, y)->name(), c.takes ? c.cover : "Button");
        EXPECT_EQ(harness.reachable(c.cover), c.takes);
        // The pointer shows what the click would land on.
        EXPECT_EQ(harness.runtime().handCursorAt(x, y), !c.takes || at(x, y)->handCursor());
    }
    // One from the MouseDown of the Hotspot and one from the Click of Answering; the other covers
    // have no handler that counts.
    EXPECT_EQ(screen->answered, 2);
}

// The point (140, 50) lies in the Worded strip, 120 to 159. The same click is sent before and
// after binding, with no new showing in between, so only the handler can make the difference.
TEST_F(CoverTest, ALabelTakesClicksFromTheMomentItsScreenAnswersThem) {
    harness.clickAt(140, 50);
    EXPECT_EQ(screen->clicks, 1);
    screen->answerWorded(); // while its window is open
    harness.clickAt(140, 50);
    EXPECT_EQ(screen->clicks, 1);
    EXPECT_EQ(screen->answered, 1);
}

// Runs once with empty captions and once with words, as a label must not begin to block clicks
// when a message appears on it. The banner is tried over the bare window, the Empty label over the
// button.
TEST_F(CoverTest, ABannerThatAnswersNoClickLetsClicksThroughWhateverItShows) {
    for (const char* shown : {"", "Good!"}) {
        SCOPED_TRACE(shown);
        screen->label("Banner").setCaption(shown);
        screen->label("Empty").setCaption(shown);
        const int moves = screen->moves, clicks = screen->clicks;
        harness.move(100, 250);
        // Null means that no control is hit, and that is what hands the move to the window's own
        // MouseMove handler.
        EXPECT_EQ(at(100, 250), nullptr) << "over the bare window";
        EXPECT_EQ(screen->moves - moves, 1) << "a move there is the window's";
        harness.clickAt(20, 50);
        EXPECT_EQ(screen->clicks - clicks, 1) << "the button under the banner takes it";
        EXPECT_TRUE(harness.runtime().handCursorAt(20, 50));
    }
}

TEST_F(FrameTest, AReleaseAfterTheScreenClosedReachesNothing) {
    harness.show("parent");
    harness.press("Image2"); // no MouseDown handler: nothing happens
    harness.runtime().showScreen("child");
    harness.releaseAt(250, 50);
    EXPECT_EQ(harness.front(), "child") << "the click belongs to the parent, which is no longer in front";
}

// Timers.

TEST_F(FrameTest, ADesignStartedTimerTicksOneIntervalAfterCreationAndMissesNoTick) {
    // Moves the clock before the showing, so that a countdown measured from time 0 instead of from
    // the window's creation would give other times.
    harness.advance(1000);
    harness.show("child");
    // One long advance passes many due times, and each tick must still be recorded at its own
    // instant: 1000 + 100 = 1100, then 1200, and so on. The list ends at 1500 although the clock
    // runs on to 2000.
    harness.advance(1000);
    EXPECT_EQ(child->tickTimes, (std::vector<int64_t>{1100, 1200, 1300, 1400, 1500}));
}

// The clock is followed through the whole test: 150, 210, 610, 1110, 1170. Each expected tick is
// worked out from the last change that restarts the countdown.
TEST_F(FrameTest, EnablingARunningTimerKeepsItsCountdownAndSettingTheIntervalRestartsIt) {
    harness.show("child");
    harness.advance(150);
    // At 150 the timer is halfway to its tick at 200. A restart would move that tick to 250, past
    // the 210 at which the times are read.
    child->timer("Timer1").setEnabled(true); // running: no change
    harness.advance(60);
    EXPECT_EQ(child->tickTimes, (std::vector<int64_t>{100, 200}));

    // The new countdown starts at the change, not at the last tick: 210 + 300 = 510, where
    // counting from the tick at 200 would give 500.
    child->timer("Timer1").setInterval(300); // at 210
    harness.advance(400);
    EXPECT_EQ(child->tickTimes, (std::vector<int64_t>{100, 200, 510}));

    child->timer("Timer1").setEnabled(false);
    // Setting an interval must not start a stopped timer; with 50 it would tick many times in the
    // next 500.
    child->timer("Timer1").setInterval(50); // stopped: only stored
    harness.advance(500);
    EXPECT_EQ(child->tickTimes.size(), 3u);
    child->timer("Timer1").setEnabled(true); // at 1110: a full interval from now
    harness.advance(60);
    EXPECT_EQ(child->tickTimes.back(), 1160);
}

// Timer2 has an interval of 250. It is enabled a second time at 1000, so its next tick would fall
// at 1250, but the closing comes first.
TEST_F(FrameTest, AOneShotTicksOnceAndAClosedScreensTimerNeverTicksAgain) {
    harness.show("child");
    child->timer("Timer2").setEnabled(true);
    harness.advance(1000);
    EXPECT_EQ(child->oneShotTimes, (std::vector<int64_t>{250}));

    child->timer("Timer2").setEnabled(true);
    harness.click("Image1"); // closes the child
    harness.advance(1000);
    EXPECT_EQ(child->oneShotTimes.size(), 1u);
    // `nextDue` speaks for the whole runtime, so this also shows that the parent, now in front,
    // has no timer running.
    EXPECT_EQ(harness.runtime().nextDue(), Runtime::kNever);
}

// The watcher adds " closed" to a tick whose screen is no longer open, so such a tick would show
// up in the list by name.
TEST_F(FrameTest, TheTickWatcherSeesEveryTickOfAnOpenScreenAndNoneOnceItCloses) {
    Strings seen;
    harness.runtime().onTimerTick([&](const Screen& screen, const ScreenTimer& timer) {
        seen.push_back(screen.id() + " " + timer.name() + (screen.isOpen() ? "" : " closed"));
    });
    harness.show("child");
    child->timer("Timer2").setEnabled(true);
    // Timer1 ticks at 100 and 200 and Timer2 at 250, which gives the three entries in that order.
    harness.advance(250);
    EXPECT_EQ(seen, (Strings{"child Timer1", "child Timer1", "child Timer2"}));
    EXPECT_EQ(child->ticks, 2);

    child->timer("Timer2").setEnabled(true);
    harness.click("Image1"); // closes the child with two timers running
    harness.advance(2000);
    EXPECT_EQ(seen.size(), 3u);
}

// Timer4 is enabled before Timer3, yet Timer3 must fire first in both rounds: the place in the
// design decides, not the order of enabling.
TEST_F(FrameTest, TimersDueAtOneInstantFireInDesignOrder) {
    harness.show("child");
    child->timer("Timer4").setEnabled(true);
    child->timer("Timer3").setEnabled(true);
    harness.advance(400);
    EXPECT_EQ(child->order, (Strings{"Timer3", "Timer4", "Timer3", "Timer4"}));
}

// With an interval of 0 a timer stays enabled but has no due time. Treating 0 as due at once would
// keep the clock from ever moving on.
TEST_F(FrameTest, ATimerWithIntervalZeroNeverTicks) {
    harness.show("child");
    child->timer("Timer1").setInterval(0);
    harness.advance(1000);
    EXPECT_TRUE(child->tickTimes.empty());
    EXPECT_TRUE(child->timer("Timer1").enabled());
}

// The child's entry sound is still playing when the program ends, so the last thing asked of its
// voice must be "close".
TEST_F(FrameTest, EndingTheProgramStopsEveryTickAndSound) {
    harness.show("child");
    harness.runtime().endProgram();
    harness.advance(1000);
    EXPECT_TRUE(harness.ended());
    EXPECT_TRUE(child->tickTimes.empty());
    EXPECT_EQ(harness.audio().events().back().what, "close");
}

// Timer2 is disabled after its step, which undoes the enabling done inside it, so it ticks once.
// Timer5 is disabled first and enabled afresh by its step, so it ticks every 250.
TEST_F(FrameTest, AOneShotStopsItsTimerBeforeOrAfterItsStepAsEachUseSays) {
    harness.show("child");
    child->rearm = true; // both steps enable their own timer again
    child->timer("Timer2").setEnabled(true);
    child->timer("Timer5").setEnabled(true);
    harness.advance(1000);
    EXPECT_EQ(child->oneShotTimes, (std::vector<int64_t>{250})) << "stopped after the step: stays stopped";
    EXPECT_EQ(child->rearmedTimes, (std::vector<int64_t>{250, 500, 750, 1000})) << "stopped before it";
}

// Handlers that end the program, navigate or close their screen in the middle of an event.

struct ProbeTest : ::testing::Test {
    // The harness is declared before the two references because members are set up in declaration
    // order and both screens are added to it.
    ProbeTest() : a(harness.add<ProbeScreen>("a")), b(harness.add<ProbeScreen>("b")) {}
    // The ids run from the back to the front, so the last one names the screen in front.
    Strings stack() {
        Strings ids;
        for (const Screen* screen : harness.runtime().stack())
            ids.push_back(screen->id());
        return ids;
    }
    Harness harness;
    ProbeScreen& a;
    ProbeScreen& b;
};

// The same hook is tried in a load step, a mouse press, a click and a tick, with a new harness
// each time because an ended program can't go on.
TEST(EndProgram, NothingRunsAfterItWhereverItIsCalled) {
    for (const char* where : {"Load", "MouseDown", "Click", "Timer1"}) {
        SCOPED_TRACE(where);
        Harness harness;
        auto& a = harness.add<ProbeScreen>("a");
        auto& b = harness.add<ProbeScreen>("b");
        bool after = false;
        // What follows `endProgram` leaves traces that are checked below: `after` set, a sound
        // played, the second screen loaded. None may appear, so the call must not return to the
        // hook.
        ProbeScreen::Hook end = [&](ProbeScreen& p) {
            p.endProgram();
            after = true;
            p.playSound("\\ongen\\yes.wav");
            p.showScreen("b");
        };
        std::string_view w = where;
        if (w == "Load") a.onLoad = end;
        if (w == "MouseDown") a.mouseDown = end;
        if (w == "Click") a.click = end;
        if (w == "Timer1") {
            // Timer2 falls due at the same instant, after Timer1.
            a.onLoad = [](ProbeScreen& p) {
                p.timer("Timer1").setEnabled(true);
                p.timer("Timer2").setEnabled(true);
            };
            a.tick1 = end;
        }
        harness.show("a");
        // When the load step ends the program, the showing has already ended it, and there is no
        // screen left to click.
        if (!harness.ended()) harness.click("Image1");
        harness.advance(1000);
        EXPECT_TRUE(harness.ended());
        EXPECT_FALSE(after);
        // The probe notes each event by name, so the last entry must be the handler that ended the
        // program. A Timer2 entry would mean that a tick due at the same instant still got
        // through.
        EXPECT_EQ(a.seen.back(), w) << "no further handler or tick";
        EXPECT_TRUE(harness.played().empty());
        EXPECT_TRUE(b.seen.empty());
    }
}

// A load step may show screens, its own included, while its showing is still under way. The nested
// call must find the screen already open; loading it again would recurse without end.
TEST_F(ProbeTest, AScreenShownInsideALoadStepStandsOnceInTheStack) {
    a.onLoad = [](ProbeScreen& p) { p.showScreen("a"); };
    harness.show("a");
    EXPECT_EQ(stack(), (Strings{"a"}));
    a.closeScreen();

    // Each load step shows the other; the one whose showing began comes to the front last.
    a.onLoad = [](ProbeScreen& p) { p.showScreen("b"); };
    // Showing the first loads it, which shows the second; that one's load asks for the first
    // again, which is already open. The second then comes to the front, and the first after it
    // when its own showing finishes, hence "b", "a".
    b.onLoad = [](ProbeScreen& p) { p.showScreen("a"); };
    harness.show("a");
    EXPECT_EQ(stack(), (Strings{"b", "a"}));
    a.closeScreen();
    EXPECT_EQ(stack(), (Strings{"b"}));
}

// The step starts a timer and a sound before it throws, so the runtime has both to undo as well as
// the window, and the exception must still reach the caller.
TEST_F(ProbeTest, ALoadStepThatThrowsLeavesNothingOpen) {
    bool fail = true;
    a.onLoad = [&](ProbeScreen& p) {
        p.timer("Timer1").setEnabled(true);
        p.playSound("\\ongen\\top.wav");
        if (fail) throw std::runtime_error("load");
    };
    EXPECT_THROW(harness.show("a"), std::runtime_error);
    EXPECT_FALSE(harness.isOpen("a"));
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(harness.runtime().nextDue(), Runtime::kNever);
    EXPECT_EQ(harness.audio().events().back().what, "close");

    // The hook holds `fail` by reference, so the same load step now succeeds. The list shows two
    // loads because the screen object outlives the failed showing.
    fail = false;
    harness.show("a");
    EXPECT_EQ(a.seen, (Strings{"Load", "Load"})) << "the next showing creates it again and loads it";
    EXPECT_EQ(harness.front(), "a");
}

// Both timers fall due together. The tick of the first closes the screen, so the second must be
// checked again just before its turn and not taken from a list made earlier.
TEST_F(ProbeTest, ATimerThatClosesItsScreenStopsTheOtherTimerDueAtTheSameInstant) {
    a.onLoad = [](ProbeScreen& p) {
        p.timer("Timer1").setEnabled(true);
        p.timer("Timer2").setEnabled(true);
    };
    a.tick1 = [](ProbeScreen& p) { p.closeScreen(); };
    harness.show("a");
    harness.advance(1000);
    EXPECT_EQ(a.seen, (Strings{"Load", "Timer1"}));
}

// In the first case the other screen is in front when the button is released, in the second the
// same screen in a new window. Neither may get a MouseUp or Click, because the press belonged to a
// window that is gone.
TEST_F(ProbeTest, APressWhoseMouseDownLeavesTheScreenEndsThere) {
    struct Case {
        const char* name;
        ProbeScreen::Hook mouseDown;
        Strings seenOnA;
    };
    const Case cases[] = {
        {"closes", [](ProbeScreen& p) { p.closeScreen(); }, {"Load", "MouseDown"}},
        {"closes and shows itself again",
         [](ProbeScreen& p) {
             p.closeScreen();
             p.showScreen("a");
         },
         {"Load", "MouseDown", "Load"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The probes keep their notes across closings, so each case starts by clearing them.
        a.seen.clear();
        b.seen.clear();
        harness.show("b");
        harness.show("a"); // over b, whose Image1 lies at the same place
        a.mouseDown = c.mouseDown;
        harness.click("Image1");
        EXPECT_EQ(a.seen, c.seenOnA);
        EXPECT_EQ(b.seen, (Strings{"Load"})) << "the release belongs to the press";
        // Only the case that shows the screen again leaves it open.
        if (a.isOpen()) a.closeScreen();
        b.closeScreen();
    }
}

// The recording is registered with a trailing blank and played without one, and the two must still
// match.
TEST_F(ProbeTest, ASilentRecordingIsAskedOfThePlayerButNeverOfTheHost) {
    harness.runtime().addSilentRecording("\\test\\0.wav ");
    a.click = [](ProbeScreen& p) {
        // The first sound is playing when the silent one is asked for, so the "Close" of the
        // second play has something to cut off. Its "Open" doesn't reach the host and leaves the
        // player closed, and its "Play" then does nothing.
        p.playSound("\\ongen\\yes.wav");
        p.playSound("\\test\\0.wav");
    };
    harness.show("a");
    harness.clearLog();
    harness.click("Image1");
    for (const auto& e : harness.audio().events())
        EXPECT_FALSE(e.path.ends_with("/test/0.wav")) << e.what;
    EXPECT_EQ(harness.audio().events().back().what, "close") << "it only cuts off the sound before it";
    const headless::HeardCommand last = harness.commands("a").back();
    EXPECT_EQ(last.file + " " + last.word, "\\test\\0.wav Play");
    EXPECT_EQ(last.after, PlayerState::Closed);
}

// The right button goes up off the control and gives only a MouseUp. The left press must survive
// that, as its own release on the control still has to make the one Click.
TEST_F(ProbeTest, EachButtonKeepsItsOwnPress) {
    harness.show("a");
    harness.press("Image1", -1, LeftButton);
    harness.press("Image1", -1, RightButton);
    harness.releaseAt(500, 500, RightButton);
    harness.release("Image1", -1, LeftButton);
    EXPECT_EQ(a.seen, (Strings{"Load", "MouseDown", "MouseDown", "MouseUp", "MouseUp", "Click"}));
}

// The player.

struct PlayerCase {
    const char* name;
    Strings words;
    bool playable;
    PlayerState expected;
    Strings voice; // what the voice was asked to do
};

// GoogleTest finds this by the type of the argument and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const PlayerCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerTable : public ::testing::TestWithParam<PlayerCase> {};

TEST_P(PlayerTable, CommandsInEachState) {
    const PlayerCase& c = GetParam();
    // Declared before the player so that it is destroyed after it, as the player's destructor may
    // still close its voice. The events are read before that, so such a last "close" isn't in the
    // expected lists.
    headless::RecordingAudio audio;
    // Decides whether the voice's open succeeds, which is how a case gets a missing or broken
    // file.
    audio.setPlayable([&](const std::string&) { return c.playable; });
    SoundPlayer player(audio.newVoice(), nullptr);
    player.FileName = "/x/ongen/yes.wav";
    for (const std::string& word : c.words)
        player.Command(word);
    EXPECT_EQ(player.state(), c.expected);
    Strings voice;
    for (const auto& e : audio.events())
        voice.push_back(e.what);
    EXPECT_EQ(voice, c.voice);
}

// `voice` lists only what passed the state check. For the unplayable file, "Close" finds nothing
// to close, "Open" is tried and fails, and "Play" is dropped, which leaves just "open". The names
// become test names and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    States, PlayerTable,
    ::testing::Values(
        PlayerCase{"CloseOnANeverOpenedPlayerDoesNothing", {"Close"}, true, PlayerState::Closed, {}},
        PlayerCase{"PlayWhenClosedDoesNothing", {"Play"}, true, PlayerState::Closed, {}},
        PlayerCase{"OpenStandsAtTheStart", {"Open"}, true, PlayerState::Open, {"open"}},
        PlayerCase{"OpenThenPlay", {"Open", "Play"}, true, PlayerState::Playing, {"open", "play"}},
        PlayerCase{"CloseStopsAPlayingSound",
                   {"Open", "Play", "Close"},
                   true,
                   PlayerState::Closed,
                   {"open", "play", "close"}},
        PlayerCase{"WordsInAnyLetterCase",
                   {"oPEN", "play", "CLOSE"},
                   true,
                   PlayerState::Closed,
                   {"open", "play", "close"}},
        PlayerCase{"AnUnplayableFileLeavesThePlayerClosedAndSilent",
                   {"Close", "Open", "Play"},
                   false,
                   PlayerState::Closed,
                   {"open"}},
        PlayerCase{"UnknownWordsDoNothing", {"Open", "Pause"}, true, PlayerState::Open, {"open"}}),
    [](const auto& info) { return std::string(info.param.name); });

// "Close" on a closed player asks nothing of the voice, yet it counts as the next command and uses
// up Wait.
TEST(SoundPlayer, WaitAppliesToOneCommandOnly) {
    headless::RecordingAudio audio;
    SoundPlayer player(audio.newVoice(), nullptr);
    player.Wait = true;
    player.Command("Close");
    EXPECT_FALSE(player.Wait);
}

// Without the "close" and "open" in between, a second play would go to a player that is already
// playing, and there "Play" does nothing.
TEST_F(FrameTest, PlayingTheSameFileAgainStartsItFromItsStart) {
    harness.show("child");
    harness.click("Label1");
    // Clears only what the voices were asked; the command log goes on, so the last check sees
    // three words from the entry sound and three from each click.
    harness.audio().clear();
    harness.click("Label1");
    Strings voice;
    for (const auto& e : harness.audio().events())
        voice.push_back(e.what + " " + e.path);
    EXPECT_EQ(voice, (Strings{"close /opt/zarnavel/ongen/yes.wav", "open /opt/zarnavel/ongen/yes.wav",
                              "play /opt/zarnavel/ongen/yes.wav"}));
    EXPECT_EQ(harness.words("child"),
              (Strings{"Close", "Open", "Play", "close", "Open", "Play", "close", "Open", "Play"}));
}

// Paths.

struct PathCase {
    // The install folder, the name as a screen gives it, the file path it must lead to, and the
    // one spelling under which names are compared.
    const char* folder;
    const char* relative;
    const char* path;
    const char* canonical;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << '"' << c.relative << '"';
}

class AssetPathTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(AssetPathTable, Resolves) {
    const PathCase& c = GetParam();
    EXPECT_EQ(joinAssetPath(c.folder, c.relative), c.path);
    EXPECT_EQ(canonicalAssetName(c.relative), c.canonical);
}

// Trailing blanks are dropped, a doubled leading backslash counts as one, and the folder "/" adds
// no second slash. The tests are numbered, as a path holds characters that a test name can't.
INSTANTIATE_TEST_SUITE_P(
    Rules, AssetPathTable,
    ::testing::Values(PathCase{"/opt/z", "\\hako\\tojiru.jpg", "/opt/z/hako/tojiru.jpg",
                               "\\hako\\tojiru.jpg"},
                      PathCase{"/opt/z", "\\abc\\1.jpg ", "/opt/z/abc/1.jpg", "\\abc\\1.jpg"},
                      PathCase{"/opt/z", "\\\\hako\\hosi.jpg", "/opt/z/hako/hosi.jpg", "\\hako\\hosi.jpg"},
                      PathCase{"/", "\\ongen\\top.wav", "/ongen/top.wav", "\\ongen\\top.wav"},
                      PathCase{"/opt/z", "\\kaiwa\\11.jpg  ", "/opt/z/kaiwa/11.jpg", "\\kaiwa\\11.jpg"},
                      // A backslash in the folder's own name is an ordinary character on this system.
                      PathCase{"/opt/a\\b", "\\hako\\x.jpg", "/opt/a\\b/hako/x.jpg", "\\hako\\x.jpg"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The second name has digits in its folder as well, and only the file's own name may change:
// 12.jpg becomes 12on.jpg.
TEST(PressedPicture, PutsOnBeforeTheExtension) {
    EXPECT_EQ(pressedPicture("\\hako\\start.jpg"), "\\hako\\starton.jpg");
    EXPECT_EQ(pressedPicture("\\title\\3\\12.jpg"), "\\title\\3\\12on.jpg");
}

// Cutting the install folder off a full path must leave the leading separator. With "/" the folder
// is itself that separator, so cutting one character too many would give "ongen\top.wav".
TEST(HarnessPaths, FilesAreNamedRelativeToTheInstallFolderEvenAtTheRoot) {
    for (const char* install : {"/", "/opt/zarnavel"}) {
        SCOPED_TRACE(install);
        Harness harness(install);
        harness.add(testing::registerTestScreens);
        harness.show("child");
        EXPECT_EQ(harness.commands().back().file, "\\ongen\\top.wav");
        EXPECT_EQ(harness.played(), (Strings{"\\ongen\\top.wav"}));
    }
}

// Random draws.

TEST(RandomDraws, StayInTheirRanges) {
    // A fixed seed makes every run draw the same values, so the check that all six appear can't
    // fail now and then by chance.
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int k = random.randomIndex(6);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 6);
        seen.insert(k);
        // With n = 1 each call has a single possible value: 1 for `randomIndex`, which counts from
        // 1, and 0 for `randomBelow`, which stays under n.
        ASSERT_EQ(random.randomIndex(1), 1);
        ASSERT_EQ(random.randomBelow(1), 0);
        int b = random.randomBelow(101);
        ASSERT_GE(b, 0);
        ASSERT_LE(b, 100);
    }
    EXPECT_EQ(seen.size(), 6u);
}

// If reseeding with an unchanged clock put the generator back to the same point, each redraw would
// repeat the value just rejected and the loop would never end.
TEST(RandomDraws, ReseedingAtAFrozenClockStillMovesOn) {
    Random random(1);
    // 0 is outside the range 1 to 4, so the first question accepts its first draw.
    int last = 0;
    for (int question = 0; question < 200; ++question) {
        int draws = 0, k;
        do {
            random.reseed(123456); // the clock never moves
            k = random.randomIndex(4);
            ASSERT_LT(++draws, 50) << "a redraw-until-different loop must end";
        } while (k == last);
        last = k;
    }
}

// Each call moves the generator on, so a second call for the same harness returns the next twelve
// draws, not the same ones.
std::vector<int> firstDraws(headless::Harness& h) {
    std::vector<int> draws;
    for (int i = 0; i < 12; ++i)
        draws.push_back(h.runtime().random().randomIndex(26));
    return draws;
}

TEST(RandomDraws, TwoProgramStartsDrawApartAndTheTestHostKeepsItsSeed) {
    headless::Harness unseeded1, unseeded2;
    EXPECT_EQ(firstDraws(unseeded1), firstDraws(unseeded2)) << "tests repeat their draws";

    headless::Harness start1, start2;
    // Each harness has its own clock, so the two seeds are taken at 0 and at 1.
    start2.advance(1); // the second program starts a millisecond later
    start1.runtime().seedFromClock();
    start2.runtime().seedFromClock();
    std::vector<int> one = firstDraws(start1), two = firstDraws(start2);
    EXPECT_NE(one, two);
    EXPECT_NE(one, firstDraws(unseeded1));
}

// The script yields 3, 3, 1 and 4 for n = 5. The first three are rejected and 4 is returned; the
// repeated 3 is put to the test again, as rejected values aren't remembered.
TEST(RandomDraws, DistinctDrawRedrawsWhileRejectedEachRedrawOneMoreDraw) {
    headless::Harness h;
    Random& random = h.runtime().random();
    h.scriptIndex(3, 5);
    h.scriptIndex(3, 5);
    h.scriptIndex(1, 5);
    h.scriptIndex(4, 5);
    int asked = 0;
    int k = random.distinctDraw(5, [&](int v) {
        ++asked;
        return v == 3 || v == 1;
    });
    EXPECT_EQ(k, 4);
    EXPECT_EQ(asked, 4) << "one test per draw";
    EXPECT_FALSE(random.scripted());

    // With the clock standing still, real draws still move on until an accepted value comes.
    for (int question = 0; question < 200; ++question) {
        // Takes each value from 1 to 7 in turn, so question 9 accepts only 9 % 7 + 1 = 3, and the
        // draws must go on until it comes.
        int only = question % 7 + 1;
        ASSERT_EQ(random.distinctDraw(7, [&](int v) { return v != only; }), only);
    }
    // A test that rejects everything must end in an exception, not in an endless loop.
    EXPECT_THROW(random.distinctDraw(4, [](int) { return true; }), std::logic_error);
}

// A scripted value is a fraction of the range. For n = 10, 0.0 falls in the first bucket (index 1)
// and 0.999 in the last (index 10), while 0.5 gives 5 counted from 0.
TEST(RandomDraws, ScriptedValuesComeFirstAndMapToTheirBuckets) {
    Random random;
    random.script({0.0, 0.999, 0.5});
    EXPECT_EQ(random.randomIndex(10), 1);
    EXPECT_EQ(random.randomIndex(10), 10);
    EXPECT_EQ(random.randomBelow(10), 5);
    EXPECT_FALSE(random.scripted());
}

} // namespace
} // namespace zarnavel

// Two small screens that exercise the frame the way course screens do.
#pragma once

#include "common/runtime.h"
#include "common/screen.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zarnavel::testing {

/// A parent with a button to the child and a picture that loads at run time.
class ParentScreen : public Screen {
  public:
    ParentScreen() : Screen("parent") {
        onClick("Image2", [this] { leaveTo("child"); });
        onClick("Image3", [this] { showPicture(image("Image3"), "\\hako\\hosi.jpg"); });
        // registerTestScreens adds no screen with this id, so with that setup alone the click
        // exercises a leave to an unregistered screen.
        onClick("Image4", [this] { leaveTo("missing"); });
    }
    ScreenDesign design() const override {
        return {.backColor = kWhite,
                .controls = {
                    Image("Image1", 0, 0, 100, 100).hand(), // on top of Image3, no handler
                    Image("Image2", 200, 0, 100, 100).pic("face").hand(),
                    Image("Image3", 50, 50, 100, 100).hand(),
                    Image("Image4", 400, 0, 50, 50).hand(),
                }};
    }
    void load() override {
        ++loads;
        playEntrySound("\\ongen\\title.wav", "play");
    }
    int loads = 0;
};

/// A child with a back button, a hidden label, a counter timer and one-shots of both orders.
class ChildScreen : public Screen {
  public:
    ChildScreen() : Screen("child") {
        addBackButton("Image1", "parent", {.stopWord = "close", .restoreOnMouseUp = true});
        onClick("Label1", [this] {
            label("Label1").setCaption("clicked");
            playSound("\\ongen\\yes.wav", {.close = "close"});
        });
        // Label2 is designed hidden, so this counter shows whether a hidden control still receives
        // clicks.
        onClick("Label2", [this] { ++hiddenClicks; });
        onStepTick("Timer1", ticks, [this](int k) {
            // The push comes before the stop, so the step with k equal to 5 records its time and
            // then turns Timer1 off.
            tickTimes.push_back(runtime().clock().now());
            if (k == 5) timer("Timer1").setEnabled(false);
        });
        // Timer2 and Timer5 have the same interval and the same kind of step but opposite stop
        // orders, so with rearm set a test can compare whether enabling the timer inside its own
        // step outlasts the frame's stop.
        onOneShot("Timer2", OneShotStop::AfterStep, [this] {
            oneShotTimes.push_back(runtime().clock().now());
            if (rearm) timer("Timer2").setEnabled(true);
        });
        onOneShot("Timer5", OneShotStop::BeforeStep, [this] {
            rearmedTimes.push_back(runtime().clock().now());
            if (rearm) timer("Timer5").setEnabled(true);
        });
        // Both timers are designed with interval 200, so when they are enabled together their
        // ticks fall due together, and order records which handler ran first.
        onTick("Timer3", [this] { order.push_back("Timer3"); });
        onTick("Timer4", [this] { order.push_back("Timer4"); });
        onMouseUp("Label1", [this] { ++mouseUps; });
    }
    ScreenDesign design() const override {
        return {.controls = {
                    Image("Image1", 944, 8, 65, 65).pic("close").hand(),
                    Label("Label1", 100, 100, 200, 40).text("hello").size(18).hand(),
                    Label("Label2", 100, 200, 200, 40).text("hidden").hidden(),
                    Timer("Timer1", 100),
                    Timer("Timer2", 250, false),
                    Timer("Timer3", 200, false),
                    Timer("Timer4", 200, false),
                    Timer("Timer5", 250, false),
                }};
    }
    void load() override { playEntrySound("\\ongen\\top.wav"); }

    int ticks = 0;
    int hiddenClicks = 0;
    int mouseUps = 0;
    // Read inside the one-shot steps as they run, so a test can change it after the screen is
    // built.
    bool rearm = false;
    std::vector<int64_t> tickTimes, oneShotTimes, rearmedTimes;
    std::vector<std::string> order;

    using Screen::timer;
};

/// A screen whose load step and handlers the test supplies, for the frame's edge cases.
class ProbeScreen : public Screen {
  public:
    using Hook = std::function<void(ProbeScreen&)>;

    // The handlers are bound whether or not a hook is set, so Image1 has mouse handlers even in a
    // test that supplies none. The lambdas read the hook when the event arrives, so a test may
    // assign it after construction.
    explicit ProbeScreen(std::string id) : Screen(std::move(id)) {
        onMouseDown("Image1", [this] { run(mouseDown, "MouseDown"); });
        onMouseUp("Image1", [this] { run(mouseUp, "MouseUp"); });
        onClick("Image1", [this] { run(click, "Click"); });
        onTick("Timer1", [this] { run(tick1, "Timer1"); });
        onTick("Timer2", [this] { run(tick2, "Timer2"); });
    }
    ScreenDesign design() const override {
        return {.controls = {
                    Image("Image1", 0, 0, 100, 100).hand(),
                    Timer("Timer1", 100, false),
                    Timer("Timer2", 100, false),
                }};
    }
    void load() override { run(onLoad, "Load"); }

    Hook onLoad, mouseDown, mouseUp, click, tick1, tick2;
    /// The events that reached this screen, in order.
    std::vector<std::string> seen;

    using Screen::closeScreen;
    using Screen::endProgram;
    using Screen::image;
    using Screen::playSound;
    using Screen::showScreen;
    using Screen::timer;

  private:
    // Logs the event before calling the hook, so an empty hook still leaves a trace and events the
    // hook itself sets off come later in seen. A click hook that makes load run on this screen
    // gives Click, then Load.
    void run(const Hook& hook, const char* event) {
        seen.push_back(event);
        if (hook) hook(*this);
    }
};

// No ProbeScreen is added here; a test that needs one registers it with its own id and hooks.
inline void registerTestScreens(Runtime& runtime) {
    runtime.add(std::make_unique<ParentScreen>());
    runtime.add(std::make_unique<ChildScreen>());
}

} // namespace zarnavel::testing

// The language of screen tests: show, press, release, click, wait, and read what the child sees and hears.
#pragma once

#include "common/runtime.h"
#include "host/headless/headless_host.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarnavel::headless {

/// One command as a screen's player received it.
struct HeardCommand {
    std::string screen;
    std::string word;
    std::string file; // the relative name ("\ongen\top.wav"), empty when FileName was not an asset
    PlayerState after = PlayerState::Closed;
    int64_t at = 0;
    std::string deviceType;
    bool notify = false, wait = false, shareable = false;
};

class Harness {
  public:
    /// `install` stands for the program's folder in every path the screens build.
    explicit Harness(std::string install = "/opt/zarnavel");

    Runtime& runtime() { return *runtime_; }
    template <class S, class... Args> S& add(Args&&... args) {
        return static_cast<S&>(runtime_->add(std::make_unique<S>(std::forward<Args>(args)...)));
    }
    /// Adds screens through a subsystem's own registration function.
    void add(const std::function<void(Runtime&)>& registerScreens) { registerScreens(*runtime_); }

    void show(std::string_view id);
    std::string front() const;
    bool ended() const { return runtime_->ended(); }
    bool isOpen(std::string_view id) const;

    // The mouse. By name: where a child aims at that control (pressPoint).
    void press(const std::string& name, int index = -1, int button = LeftButton);
    void release(const std::string& name, int index = -1, int button = LeftButton);
    void click(const std::string& name, int index = -1);
    void pressAt(int x, int y, int button = LeftButton);
    void releaseAt(int x, int y, int button = LeftButton);
    void clickAt(int x, int y);
    void move(int x, int y, int buttons = 0);

    /// Runs after every press, release and move, and at every instant of a wait at which timers fired.
    void afterEach(std::function<void()> check) { afterEach_ = std::move(check); }

    /// Lets time pass, firing every timer tick at its own instant.
    void advance(int64_t ms);
    /// Advances to an absolute time.
    void advanceTo(int64_t at);
    int64_t now() const { return clock_.reading(); }

    // What the front screen shows (or a named screen's, with `on`).
    const Control& control(const std::string& name, int index = -1) const;
    const Control& controlOn(std::string_view screen, const std::string& name, int index = -1) const;
    const ScreenTimer& timer(const std::string& name, int index = -1) const;
    /// "\hako\hosi.jpg" for a loaded file, "design:<key>" for a design picture, "" for none.
    std::string picture(const std::string& name, int index = -1) const;
    /// The front screen's background picture, in the same form.
    std::string background() const;
    /// The dots on the front screen's surface, in the order they were drawn.
    const std::vector<Dot>& dots() const;
    std::string caption(const std::string& name, int index = -1) const;
    bool visible(const std::string& name, int index = -1) const;
    Rect rect(const std::string& name, int index = -1) const;
    /// Whether the named label's current caption fits whole in its rectangle at its design font size, as
    /// the desktop host draws it: every line inside, nothing cut off, no word split but one wider than the
    /// label (an empty caption fits). Where it does not, the host draws it smaller.
    bool captionFits(const std::string& name, int index = -1) const;
    /// Whether the first named control is drawn in front of the second, both on the front screen.
    bool inFrontOf(const std::string& upper, const std::string& lower) const;
    /// Whether the named control can be pressed: a click lands on it somewhere. A name the front screen
    /// lacks is an error, not an answer.
    bool reachable(const std::string& name, int index = -1) const;
    /// Where a child aims at the named control: the middle of the part of it that clicks land on (its
    /// centre when nothing covers it), or the point of that part nearest the middle; nothing when no click
    /// lands on it.
    std::optional<std::pair<int, int>> pressPoint(const std::string& name, int index = -1) const;
    /// The same for a control of the front screen already in hand.
    std::optional<std::pair<int, int>> pressPoint(const Control& target) const;

    // What the players heard.
    std::vector<HeardCommand> commands(std::string_view screen = {}) const;
    /// Only the words, for a compact comparison: {"Close", "Open", "Play"}.
    std::vector<std::string> words(std::string_view screen = {}) const;
    /// The relative files that started playing, in order, on any screen.
    std::vector<std::string> played() const;
    /// The relative files the players were asked to open, in order, on any screen, whether they opened or
    /// not.
    std::vector<std::string> opened() const;
    /// Forgets what the players heard, what the voices did and which pictures were asked for and loaded.
    void clearLog();

    /// Every picture file asked for (relative names), in order.
    const std::vector<std::string>& picturesAsked() const { return picturesAsked_; }

    FakeDisplayModes& displayModes() { return displayModes_; }
    RecordingAudio& audio() { return audio_; }
    RecordingPictures& pictures() { return pictures_; }
    VirtualClock& clock() { return clock_; }

    /// The next random draws are these values in [0, 1).
    void scriptDraws(std::vector<double> values) { runtime_->random().script(std::move(values)); }
    /// The next draw of randomIndex(n) gives k (randomBelow(n) gives k - 1).
    void scriptIndex(int k, int n);

  private:
    void stepped() const {
        if (afterEach_) afterEach_();
    }
    Screen& frontScreen() const;
    std::pair<int, int> pointOf(const std::string& name, int index) const;
    std::string relativeName(const std::string& path) const;
    std::vector<std::string> voiceFiles(std::string_view what) const;

    std::string install_;
    VirtualClock clock_;
    RecordingAudio audio_;
    RecordingPictures pictures_;
    FakeDisplayModes displayModes_;
    std::unique_ptr<Runtime> runtime_;
    std::vector<HeardCommand> heard_;
    std::vector<std::string> picturesAsked_;
    std::function<void()> afterEach_;
};

} // namespace zarnavel::headless

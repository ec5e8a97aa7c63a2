/*
 * Turns showing, input and timer calls into handler calls on the screens. A shown screen gets a
 * Window built from its design, held in open_ with a fresh serial, while stack_ holds the
 * front-to-back order. Handlers run under a Dispatch, which counts nesting so that a closed window
 * waits in retired_ until the outermost one is done. The serial tells one showing of a screen from
 * the next, which keeps a late mouse release from reaching a window that is gone.
 */
#include "common/runtime.h"

#include "common/asset_path.h"

#include <algorithm>
#include <stdexcept>

namespace zarnavel {

namespace {

/// Used when the program has no display-mode library: every call fails and changes nothing.
class NoDisplayModes final : public DisplayModeCalls {
  public:
    int32_t enumDisplay(int32_t&, int32_t&, int32_t&, int32_t&) override { return 0; }
    int32_t getDisplay(int32_t&, int32_t&, int32_t&, int32_t&) override { return 0; }
    int32_t setDisplay(int32_t&, int32_t&, int32_t&, int32_t&) override { return 0; }
};

/// A screen player's voice that opens nothing for a recording left out on purpose.
class VoiceOverSilences final : public Voice {
  public:
    VoiceOverSilences(std::unique_ptr<Voice> voice, const std::set<std::string, std::less<>>& silent)
        : voice_(std::move(voice)), silent_(silent) {}
    // A silent path still closes whatever was open, so a false result leaves nothing open, just as
    // for a file that cannot be played.
    bool open(const std::string& path) override {
        if (!silent_.contains(path)) return voice_->open(path);
        voice_->close();
        return false;
    }
    void play() override { voice_->play(); }
    void close() override { voice_->close(); }

  private:
    std::unique_ptr<Voice> voice_;
    // A reference to the runtime's own set, so recordings added after this voice was made count
    // too.
    const std::set<std::string, std::less<>>& silent_;
};

/// Thrown by endProgram inside a handler, so that nothing after it runs; the outermost dispatch stops it.
struct ProgramEnded {};

} // namespace

// Scope guard around handler calls. For example, a click handler runs at depth 1 and closes its
// own screen at depth 2; the window moves to retired_ and is freed only when the depth is back at
// 0, so the handler can still use its controls.
class Runtime::Dispatch {
  public:
    explicit Dispatch(Runtime& runtime) : runtime_(runtime), outermost_(++runtime_.dispatchDepth_ == 1) {}
    ~Dispatch() {
        if (--runtime_.dispatchDepth_ == 0) runtime_.flushRetired();
    }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;

    /// Runs handlers. An endProgram among them unwinds every nested dispatch up to the outermost one.
    template <class F> void run(F&& handlers) {
        // A nested dispatch lets ProgramEnded pass, because the handler that called it must stop
        // as well.
        if (!outermost_) return handlers();
        try {
            handlers();
        } catch (const ProgramEnded&) {
        }
    }

  private:
    Runtime& runtime_;
    bool outermost_;
};

Runtime::Runtime(Clock& clock, AudioOut& audio, PictureLoader& pictures, std::string installFolder)
    : clock_(clock), audio_(audio), pictures_(pictures), installFolder_(std::move(installFolder)),
      noDisplayModes_(std::make_unique<NoDisplayModes>()) {}

Runtime::~Runtime() {
    // Windows go before the screens that own their handlers.
    stack_.clear();
    // Done here rather than left to the members' destructors: playerWatcher_ is declared later and
    // would be destroyed first, while the players' callbacks still refer to it.
    open_.clear();
    retired_.clear();
}

Screen& Runtime::add(std::unique_ptr<Screen> screen) {
    // Checked before anything is changed, so a duplicate id leaves the runtime as it was.
    if (byId_.contains(screen->id())) throw std::logic_error("screen added twice: " + screen->id());
    screen->runtime_ = this;
    byId_[screen->id()] = screen.get();
    screens_.push_back(std::move(screen));
    return *screens_.back();
}

Screen* Runtime::find(std::string_view id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

std::vector<std::string> Runtime::screenIds() const {
    std::vector<std::string> ids;
    for (const auto& screen : screens_)
        ids.push_back(screen->id());
    return ids;
}

// The fallback spares callers a null test. displayModes_ is not owned and must outlive its use
// here.
DisplayModeCalls& Runtime::displayModes() {
    return displayModes_ ? *displayModes_ : *noDisplayModes_;
}

// False means that the program has ended or the id is unknown. True does not promise that the
// screen is still open, since its load step may have closed it.
bool Runtime::showScreen(std::string_view id) {
    if (ended_) return false;
    Screen* screen = find(id);
    if (!screen) return false;
    Dispatch dispatch(*this);
    // An open screen only comes to the front; its load step does not run again and its window
    // keeps its state.
    if (screen->open_) {
        std::erase(stack_, screen);
        stack_.push_back(screen);
        ++revision_;
        return true;
    }
    auto player = std::make_unique<SoundPlayer>(
        std::make_unique<VoiceOverSilences>(audio_.newVoice(), silentRecordings_),
        [this, screen](const PlayerCommand& command) {
            if (playerWatcher_) playerWatcher_(*screen, command);
        });
    auto window = std::make_unique<Window>(
        screen->design(), clock_, std::move(player), revision_,
        [screen](const std::string& control) { return screen->handlesMouse(control); });
    // Set before the load step, which reaches its controls and player through window_. The screen
    // is not on the stack yet, so front() is still the earlier one.
    screen->window_ = window.get();
    screen->open_ = true;
    open_[screen] = OpenWindow{std::move(window), nextSerial_++};
    dispatch.run([&] {
        try {
            screen->load();
        } catch (const ProgramEnded&) {
            // Ending is not a failed load: endProgram has already shut the players down, so only
            // the unwinding goes on.
            throw;
        } catch (...) {
            // A load step that fails leaves no half-made screen behind: the next showing starts again.
            closeScreen(*screen);
            throw;
        }
    });
    // If the load step closed this screen or ended the program, pushing it would put a screen
    // without an open window in front. A screen shown from within the load step ends up beneath
    // this one.
    if (screen->open_ && !ended_) {
        // The load step may have brought this screen forward already.
        std::erase(stack_, screen);
        stack_.push_back(screen);
        ++revision_;
    }
    return true;
}

// Stored with the same join that Screen::assetPath uses, because the voice compares whole path
// strings.
void Runtime::addSilentRecording(std::string_view relative) {
    silentRecordings_.insert(joinAssetPath(installFolder_, relative));
}

// Does nothing for a screen that is not open. The screen's window_ stays set until the outermost
// dispatch ends; outside a handler, that is the end of this call.
void Runtime::closeScreen(Screen& screen) {
    auto it = open_.find(&screen);
    if (it == open_.end()) return;
    Dispatch dispatch(*this);
    std::unique_ptr<Window> window = std::move(it->second.window);
    open_.erase(it);
    window->player().shutDown();
    screen.open_ = false;
    std::erase(stack_, &screen);
    retired_.push_back(std::move(window));
    ++revision_;
}

void Runtime::flushRetired() {
    // Only a pointer to a retired window is cleared. A screen closed and shown again within one
    // handler already points to its new window and keeps it.
    for (auto& window : retired_)
        for (auto& screen : screens_)
            if (screen->window_ == window.get()) screen->window_ = nullptr;
    retired_.clear();
}

// The first call silences the players and runs the end handler; later ones skip that. Inside a
// dispatch every call throws, so a handler that catches everything must rethrow, as showScreen
// does.
void Runtime::endProgram() {
    if (!ended_) {
        ended_ = true;
        for (auto& [screen, open] : open_)
            open.window->player().shutDown();
        ++revision_;
        if (endHandler_) endHandler_();
    }
    if (dispatchDepth_ > 0) throw ProgramEnded{};
}

// Each slot holds one button's press, so overlapping presses do not mix. Any other value shares
// slot 0 with the left button.
int Runtime::buttonSlot(int button) {
    switch (button) {
    case RightButton:
        return 1;
    case MiddleButton:
        return 2;
    default:
        return 0;
    }
}

// Compares serials without touching the control, whose window may be freed. Pressed at serial 3,
// closed and shown again as serial 4, a screen no longer matches.
bool Runtime::alive(const Capture& capture) const {
    if (!capture.screen) return false;
    auto it = open_.find(capture.screen);
    return it != open_.end() && it->second.serial == capture.serial;
}

void Runtime::mouseDown(int x, int y, int button) {
    Screen* screen = front();
    if (ended_ || !screen) return;
    Dispatch dispatch(*this);
    Control* control = screen->window_->controlAt(x, y);
    Capture& capture = captures_[buttonSlot(button)];
    // Cleared even when the press hits no control, so that the release after it finds no target.
    capture = {};
    if (!control) return;
    capture = Capture{screen, open_.at(screen).serial, control};
    dispatch.run([&] {
        screen->deliver(Event::MouseDown, *control, EventArgs{control->index(), button, x, y});
    });
}

// The release goes to the control that was pressed, wherever the pointer is now. The capture is
// copied and cleared before any handler runs.
void Runtime::mouseUp(int x, int y, int button) {
    Capture capture = captures_[buttonSlot(button)];
    captures_[buttonSlot(button)] = {};
    if (ended_ || !alive(capture)) return;
    Dispatch dispatch(*this);
    EventArgs args{capture.control->index(), button, x, y};
    dispatch.run([&] {
        // Pressing A and releasing over B gives A its MouseUp but no Click. The capture is tested
        // again afterwards because this handler may close the window.
        capture.screen->deliver(Event::MouseUp, *capture.control, args);
        // A Click needs the press and the release over the same control, with the left button.
        if (button != LeftButton || ended_ || !alive(capture)) return;
        if (front() != capture.screen || capture.screen->window_->controlAt(x, y) != capture.control) return;
        capture.screen->deliver(Event::Click, *capture.control, args);
    });
}

void Runtime::mouseMove(int x, int y, int buttons) {
    Screen* screen = front();
    if (ended_ || !screen) return;
    // A move over a control belongs to the control, and no control handles moves.
    if (screen->window_->controlAt(x, y)) return;
    Dispatch dispatch(*this);
    dispatch.run([&] { screen->deliverMouseMove(EventArgs{-1, buttons, x, y}); });
}

bool Runtime::handCursorAt(int x, int y) const {
    Screen* screen = front();
    if (ended_ || !screen) return false;
    Control* control = screen->window_->controlAt(x, y);
    return control && control->handCursor();
}

// The result may lie before the clock's present reading when a timer is overdue.
int64_t Runtime::nextDue() const {
    int64_t due = kNever;
    if (ended_) return due;
    for (const auto& [screen, open] : open_)
        for (const auto& timer : open.window->timers())
            if (timer->running()) due = std::min(due, timer->due());
    return due;
}

void Runtime::runDueTimers() {
    Dispatch dispatch(*this);
    // One dispatch spans the whole loop, so endProgram in a tick also stops the timers still
    // waiting.
    dispatch.run([this] { fireDueTimers(); });
}

// Scans afresh after each tick, because a handler may open or close windows or change timers. The
// clock is read again too, so a timer that falls due meanwhile fires in the same call.
void Runtime::fireDueTimers() {
    while (!ended_) {
        int64_t now = clock_.now();
        Screen* bestScreen = nullptr;
        ScreenTimer* best = nullptr;
        uint64_t bestSerial = 0;
        for (const auto& [screen, open] : open_) {
            for (const auto& timer : open.window->timers()) {
                if (!timer->running() || timer->due() > now) continue;
                // open_ is ordered by screen address, so the firing order must come from this
                // test. With two timers due at 500, serial 1 beats serial 2 whatever their table
                // order; one due at 499 beats both.
                bool earlier = !best || timer->due() < best->due() ||
                               (timer->due() == best->due() &&
                                (open.serial < bestSerial ||
                                 (open.serial == bestSerial && timer->order() < best->order())));
                if (earlier) {
                    best = timer.get();
                    bestScreen = screen;
                    bestSerial = open.serial;
                }
            }
        }
        if (!best) return;
        // Comes before the handler, so that changes the handler makes to the timer are the last
        // ones.
        best->tickFired(now);
        if (tickWatcher_) tickWatcher_(*bestScreen, *best);
        bestScreen->deliverTick(*best);
    }
}

Picture Runtime::readPicture(std::string_view relative) {
    return Picture{Picture::Source::File, canonicalAssetName(relative),
                   pictures_.load(joinAssetPath(installFolder_, relative))};
}

void Runtime::reportPicture(const Screen& screen, const Picture& picture) {
    if (pictureWatcher_) pictureWatcher_(screen, picture.name, picture.pixels != nullptr);
}

// An Image does not know its screen, so the watcher's report needs a search by address. A control
// in a window already closed is not reported.
void Runtime::loadPicture(Control& image, std::string_view relative) {
    Picture picture = readPicture(relative);
    image.setPicture(picture);
    if (!pictureWatcher_) return;
    for (const auto& [screen, open] : open_)
        for (const auto& control : open.window->controls())
            if (control.get() == &image) return reportPicture(*screen, picture);
}

void Runtime::loadBackground(Screen& screen, std::string_view relative) {
    // Tests window_ rather than open_, so a handler that has closed its own screen gets through.
    if (!screen.window_) return;
    Picture picture = readPicture(relative);
    screen.window_->setBackground(picture);
    reportPicture(screen, picture);
}

// Holds one watcher, as do the two setters below: a new one replaces it, and an empty function
// turns it off.
void Runtime::onPlayerCommand(std::function<void(const Screen&, const PlayerCommand&)> watcher) {
    playerWatcher_ = std::move(watcher);
}

void Runtime::onPictureLoad(std::function<void(const Screen&, const std::string&, bool)> watcher) {
    pictureWatcher_ = std::move(watcher);
}

void Runtime::onTimerTick(std::function<void(const Screen&, const ScreenTimer&)> watcher) {
    tickWatcher_ = std::move(watcher);
}

} // namespace zarnavel

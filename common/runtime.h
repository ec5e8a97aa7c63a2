// The one runtime of the program: its screens, the stack of open windows, input, timers and services.
#pragma once

#include "common/display_mode_calls.h"
#include "common/host.h"
#include "common/random.h"
#include "common/screen.h"
#include "common/window.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zarnavel {

/// Everything runs on one thread. Input goes to the front window; timers fire only between handlers, one
/// at a time. Timers due at the same instant fire in the order the windows were shown (the oldest first)
/// and, within a window, in the order of its design table.
class Runtime {
  public:
    Runtime(Clock& clock, AudioOut& audio, PictureLoader& pictures, std::string installFolder);
    ~Runtime();

    /// Makes a screen part of the program; its variables start at zero and live for the whole run.
    Screen& add(std::unique_ptr<Screen> screen);
    Screen* find(std::string_view id) const;
    /// Every screen's id, in the order they were added.
    std::vector<std::string> screenIds() const;

    bool showScreen(std::string_view id);
    void closeScreen(Screen& screen);
    /// Ends the program: no handler or tick runs after it and every sound stops. Called inside a handler
    /// it does not return, so the rest of the handler does not run either.
    void endProgram();
    bool ended() const { return ended_; }

    /// The open screens, the front one last.
    const std::vector<Screen*>& stack() const { return stack_; }
    Screen* front() const { return stack_.empty() ? nullptr : stack_.back(); }

    // Input, in window pixels. `button` is one MouseButton; `buttons` for a move is the state of all.
    void mouseDown(int x, int y, int button);
    void mouseUp(int x, int y, int button);
    void mouseMove(int x, int y, int buttons);
    /// Whether the pointer at this point is the hand.
    bool handCursorAt(int x, int y) const;

    /// The earliest instant at which a timer is due; max when none runs.
    int64_t nextDue() const;
    /// Fires every timer that is due at the clock's present reading.
    void runDueTimers();

    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    /// Seeds the one generator from the clock's time of day: once, when the program starts, so that two
    /// runs draw apart. The test host keeps its fixed seed.
    void seedFromClock() { random_.reseed(clock_.timeOfDay()); }
    const std::string& installFolder() const { return installFolder_; }
    DisplayModeCalls& displayModes();
    void setDisplayModes(DisplayModeCalls* calls) { displayModes_ = calls; }
    /// Changes whenever something visible changes.
    uint64_t revision() const { return revision_; }

    /// A recording that a screen asks for on purpose though the course has no such file, so that nothing is
    /// heard: opening it opens nothing, as for any missing file, without asking the host, which would report
    /// it as missing.
    void addSilentRecording(std::string_view relative);

    /// Loads a picture file into an Image now; a file that does not load leaves it showing nothing.
    void loadPicture(Control& image, std::string_view relative);
    /// Loads a picture file as the screen's background now; every dot goes. A file that does not load
    /// leaves the window colour alone.
    void loadBackground(Screen& screen, std::string_view relative);

    // Watchers, for hosts and tests.
    void onPlayerCommand(std::function<void(const Screen&, const PlayerCommand&)> watcher);
    void onPictureLoad(std::function<void(const Screen&, const std::string& name, bool loaded)> watcher);
    /// Sees every timer tick just before its screen's handler runs.
    void onTimerTick(std::function<void(const Screen&, const ScreenTimer&)> watcher);
    void onEnd(std::function<void()> handler) { endHandler_ = std::move(handler); }

    static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

  private:
    struct Capture {
        Screen* screen = nullptr;
        uint64_t serial = 0;
        const Control* control = nullptr;
    };
    struct OpenWindow {
        std::unique_ptr<Window> window;
        uint64_t serial = 0;
    };

    /// Handlers may close their own window; it stays alive until the outermost dispatch ends.
    class Dispatch;
    void flushRetired();
    Picture readPicture(std::string_view relative);
    void reportPicture(const Screen& screen, const Picture& picture);
    void fireDueTimers();
    bool alive(const Capture& capture) const;
    static int buttonSlot(int button);

    Clock& clock_;
    AudioOut& audio_;
    PictureLoader& pictures_;
    std::string installFolder_;
    std::set<std::string, std::less<>> silentRecordings_; // full paths
    DisplayModeCalls* displayModes_ = nullptr;
    std::unique_ptr<DisplayModeCalls> noDisplayModes_;
    Random random_;
    uint64_t revision_ = 0;
    uint64_t nextSerial_ = 1;
    int dispatchDepth_ = 0;
    bool ended_ = false;

    std::vector<std::unique_ptr<Screen>> screens_;
    std::map<std::string, Screen*, std::less<>> byId_;
    std::map<Screen*, OpenWindow> open_;
    std::vector<Screen*> stack_;
    std::vector<std::unique_ptr<Window>> retired_;
    std::array<Capture, 3> captures_{};

    std::function<void(const Screen&, const PlayerCommand&)> playerWatcher_;
    std::function<void(const Screen&, const std::string&, bool)> pictureWatcher_;
    std::function<void(const Screen&, const ScreenTimer&)> tickWatcher_;
    std::function<void()> endHandler_;
};

} // namespace zarnavel

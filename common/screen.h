// A screen of the course: its variables live for the whole run; its window comes and goes.
#pragma once

#include "common/controls.h"
#include "common/design.h"
#include "common/display_mode_calls.h"
#include "common/sound_player.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zarnavel {

class Runtime;
class Window;

enum class Event { MouseDown, MouseUp, Click };

/// Mouse buttons, as bits of a button state.
enum MouseButton : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

/// What a handler learns of its event: the array index of its control, the button (or, for the window's
/// MouseMove, the state of all buttons) and the point.
struct EventArgs {
    int index = -1;
    int button = LeftButton;
    int x = 0, y = 0;
};

/// How a BackButton leaves: the stop word its click sends (none when empty) and whether its MouseUp
/// shows the plain picture again.
struct BackButtonStyle {
    std::string_view stopWord = "close";
    bool restoreOnMouseUp = false;
};

/// Where a OneShotTimer's tick stops its timer. After the step, a step that enables its own timer leaves it
/// stopped; before it, the step may enable it again. Each use gives its order.
enum class OneShotStop { AfterStep, BeforeStep };

/// The command words of one play: most screens send "Close", "Open", "Play"; some others' letter case.
struct CommandWords {
    std::string_view close = "Close", open = "Open", play = "Play";
};

class Screen {
  public:
    using Handler = std::function<void(const EventArgs&)>;

    explicit Screen(std::string id) : id_(std::move(id)) {}
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    /// The form name, which is also how other screens name this one.
    const std::string& id() const { return id_; }
    /// The design table, read at every showing.
    virtual ScreenDesign design() const = 0;
    /// The load step, run at every showing after the window is made.
    virtual void load() {}

    bool isOpen() const { return open_; }
    /// The open window, or null.
    Window* window() const { return window_; }

    // Used by the runtime to deliver events; an event without a handler does nothing.
    void deliver(Event event, const Control& control, const EventArgs& args);
    void deliverTick(const ScreenTimer& timer);
    void deliverMouseMove(const EventArgs& args);
    /// Whether a press, release or click on the control of that name has a handler.
    bool handlesMouse(const std::string& control) const;

  protected:
    // Binding handlers by control name and event. A handler may take the EventArgs or nothing.
    template <class F> void on(Event event, std::string control, F handler) {
        handlers_[{std::move(control), event}] = wrap(std::move(handler));
        handlersChanged();
    }
    template <class F> void onClick(std::string control, F handler) {
        on(Event::Click, std::move(control), std::move(handler));
    }
    template <class F> void onMouseDown(std::string control, F handler) {
        on(Event::MouseDown, std::move(control), std::move(handler));
    }
    template <class F> void onMouseUp(std::string control, F handler) {
        on(Event::MouseUp, std::move(control), std::move(handler));
    }
    template <class F> void onTick(std::string timerName, F handler) {
        tickHandlers_[std::move(timerName)] = wrap(std::move(handler));
    }
    template <class F> void onMouseMove(F handler) { mouseMoveHandler_ = wrap(std::move(handler)); }

    /// A StepTimer: each tick adds 1 to `counter`, then does `step` with the new count.
    void onStepTick(std::string timerName, int& counter, std::function<void(int)> step);
    /// A OneShotTimer: its tick does the step and disables the timer, in the order `stop` gives.
    void onOneShot(std::string timerName, OneShotStop stop, std::function<void()> step);

    /// A PictureButton's pressed look: MouseDown (any button) shows the pressed picture of `plain`, and
    /// with `restoreOnMouseUp` its MouseUp shows `plain` again. Its Click is the screen's own.
    void addPictureButton(std::string control, std::string plain, bool restoreOnMouseUp = false);
    /// The close button at the top right: pressed look, then stop, show `parent`, close this screen.
    void addBackButton(std::string control, std::string parent, BackButtonStyle style = {});

    // The controls of the open window; a name the design lacks is a programming error.
    Control& image(const std::string& name, int index = -1) const;
    Control& label(const std::string& name, int index = -1) const;
    Control& pictureBox(const std::string& name, int index = -1) const;
    ScreenTimer& timer(const std::string& name, int index = -1) const;
    SoundPlayer& player() const;

    // Navigation.
    /// Shows a screen; false when no such screen is built into the program (nothing happens then).
    bool showScreen(std::string_view id);
    void closeScreen();
    /// Ends the program; the rest of the handler does not run.
    void endProgram();
    /// The usual way out: the stop word (none when empty), the target shown, this screen closed. A target
    /// that is not built shows nothing and closes nothing.
    void leaveTo(std::string_view target, std::string_view stopWord = "Close");

    // Sound.
    /// The entry set-up of a load step: the properties, then "Close", "Open" and `playWord`.
    void playEntrySound(std::string_view relative, std::string_view playWord = "Play");
    void playSound(std::string_view relative, CommandWords words = {});
    void stopSound(std::string_view word = "Close");

    // Files.
    std::string installFolder() const;
    std::string assetPath(std::string_view relative) const;
    void showPicture(Control& image, std::string_view relative);
    void clearPicture(Control& image);
    /// The window's background from a file, unscaled from the top-left corner; the dots go with the old one.
    void showBackground(std::string_view relative);

    // The window surface of the drawing pads.
    void drawDot(int x, int y, int width, Color color);
    void clearSurface();

    // Random draws, from the program's one generator (seeded once when the program starts).
    int randomIndex(int n);
    int randomBelow(int n);
    /// randomIndex(n), drawn again while `rejected` says no (Random::distinctDraw).
    int distinctDraw(int n, const std::function<bool(int)>& rejected);

    DisplayModeCalls& displayModes();
    Runtime& runtime() const;

  private:
    friend class Runtime;
    friend class ScreenPart;

    template <class F> static Handler wrap(F handler) {
        if constexpr (std::is_invocable_v<F, const EventArgs&>)
            return Handler(std::move(handler));
        else
            return [h = std::move(handler)](const EventArgs&) { h(); };
    }
    Window& openWindow() const;
    void handlersChanged();
    Control& control(const std::string& name, int index, Kind kind) const;

    std::string id_;
    Runtime* runtime_ = nullptr;
    Window* window_ = nullptr;
    bool open_ = false;
    std::map<std::pair<std::string, Event>, Handler> handlers_;
    std::map<std::string, Handler> tickHandlers_;
    Handler mouseMoveHandler_;
};

/// "\hako\start.jpg" gives "\hako\starton.jpg": the pressed picture of a PictureButton.
std::string pressedPicture(std::string_view plain);

} // namespace zarnavel

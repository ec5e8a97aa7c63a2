// A child at the mouse, for long walks over the screens: mostly clicks on what it can see and reach, waits
// short and long, presses let go elsewhere, the other button, drags over the bare surface.
#pragma once

#include "host/headless/harness.h"
#include "host/headless/screen_map.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zarnavel::headless {

/// "1:02:03.450": hours, minutes, seconds and milliseconds of virtual time.
std::string virtualTime(int64_t ms);

/// How often the child does each thing, as weights against their sum.
struct ChildHabits {
    int wait = 20;        ///< waits 50 ms to 3 s
    int click = 65;       ///< clicks a visible control where it is the topmost one
    int pressOutside = 8; ///< presses one and lets go at the bottom-left corner
    int otherButton = 7;  ///< presses and lets go of one with the right button
    int longWait = 0;     ///< waits 5 s to 2.5 min: answer clocks run out, games end by themselves
    int drag = 0;         ///< drags with the left button over the bare surface
    /// How often (in percent) a click goes to a button (a control that shows the hand) rather than to any
    /// visible control.
    int buttons = 0;
    /// How often (in percent) a click that sets timers going on its screen, where none ran, is followed by a
    /// long wait.
    int watch = 0;
    /// After a click that sets something going on its screen, the child stays for at least this many
    /// actions more.
    int engagedFor = 0;
    /// After at most this many actions on a screen that is not a menu the child's clicks on buttons (the
    /// controls that show the hand) go toward what it has not seen yet, on menus at once; 0 for a child that
    /// never tires of a screen.
    int restlessAfter = 0;
};

class RandomChild {
  public:
    RandomChild(Harness& harness, uint32_t seed, ChildHabits habits = {});

    /// A control the child never touches: every index of `control` on `screen`.
    void avoid(std::string screen, std::string control) { avoided_.emplace(std::move(screen), control); }
    /// Runs after every press, release and move, and at every instant of a wait at which timers fired.
    void afterEach(std::function<void()> check) { check_ = std::move(check); }

    /// One action, and after a mouse action a pause of up to 0.4 s. False when nothing is left to act on
    /// (the program ended or no screen is open).
    bool act();
    /// Acts `actions` times, or until nothing is left to act on.
    void play(int actions);

    /// Mouse events and waits so far.
    uint64_t events() const { return events_; }
    /// The last events, oldest first, each with its time and screen: "0:12:03.450 もの: click Image3(2)". A
    /// fault lies in the last.
    const std::deque<std::string>& lastEvents() const { return last_; }
    const ScreenMap& map() const { return map_; }

  private:
    struct Target {
        const Control* control;
        int x, y;
    };
    std::vector<Target> targets(const Screen& front) const;
    /// The targets that show the hand: what a child takes for buttons, and all the map learns of.
    static std::vector<size_t> buttons(const std::vector<Target>& within);
    static std::vector<ScreenMap::Key> keysOf(const std::vector<Target>& within,
                                              const std::vector<size_t>& among);
    const Target& aim(const std::vector<Target>& targets, size_t drawn, const Screen& front);
    void click(const Target& target);
    /// A click, and a long look when it set something going; true when the child looked.
    bool clickAndWatch(const Target& target);
    /// A press let go at the bottom-left corner (left button) or where it was (the other).
    void pressAndLetGo(const Target& target, int button);
    void drag(const Screen& front);
    void wait(int64_t ms);
    void longWait();
    /// Counts an event about to happen, for the report.
    void note(std::string what);
    /// After an event: notes where the child now is and runs the check.
    void settle();
    void noteFront();
    int draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    Harness& h_;
    std::mt19937 rng_;
    ChildHabits habits_;
    std::set<std::pair<std::string, std::string>> avoided_;
    std::function<void()> check_;
    ScreenMap map_;
    std::string front_;
    int actionsHere_ = 0, patience_ = 0;
    uint64_t events_ = 0;
    std::deque<std::string> last_;
};

} // namespace zarnavel::headless

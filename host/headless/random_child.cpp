/*
 * Sends random mouse events and waits to the harness and steers some clicks by what it has learned
 * of the screens. act lists the controls within reach, draws a habit by weight and carries it out.
 * Each event goes through note before it happens and settle after it, and settle brings front_ up
 * to date and runs the caller's check. front_, actionsHere_ and patience_ describe the present
 * stay on a screen, and noteFront starts them afresh when the front changes.
 */
#include "host/headless/random_child.h"

#include <algorithm>
#include <cstdio>

namespace zarnavel::headless {

namespace {

constexpr size_t kEventsKept = 16;
// Where every screen but the start-up one has its close button.
constexpr int kCloseX = 976, kCloseY = 40;
constexpr int kWidth = 1024, kHeight = 768;
constexpr int64_t kMoment = 3000;

std::string nameOf(const Control& control) {
    return control.index() < 0 ? control.name()
                               : control.name() + "(" + std::to_string(control.index()) + ")";
}

} // namespace

// 3,723,450 ms gives 1 hour, 62 % 60 = 2 minutes, 3723 % 60 = 3 seconds and 450 ms. Hours have no
// modulo, so they run on past 24.
std::string virtualTime(int64_t ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld.%03lld", static_cast<long long>(ms / 3'600'000),
                  static_cast<long long>(ms / 60'000 % 60), static_cast<long long>(ms / 1000 % 60),
                  static_cast<long long>(ms % 1000));
    return text;
}

// One generator feeds every draw, so an added, dropped or reordered draw changes the rest of the
// walk for a given seed.
RandomChild::RandomChild(Harness& harness, uint32_t seed, ChildHabits habits)
    : h_(harness), rng_(seed), habits_(habits) {}

// The pointers belong to the front window, so a target must not be used once its screen has
// closed; act builds the list anew for each action.
std::vector<RandomChild::Target> RandomChild::targets(const Screen& front) const {
    std::vector<Target> found;
    for (const auto& control : front.window()->controls()) {
        if (!control->visible() || avoided_.contains({front.id(), control->name()})) continue;
        if (auto point = h_.pressPoint(*control))
            found.push_back({control.get(), point->first, point->second});
    }
    return found;
}

std::vector<size_t> RandomChild::buttons(const std::vector<Target>& within) {
    std::vector<size_t> found;
    for (size_t i = 0; i < within.size(); ++i)
        if (within[i].control->handCursor()) found.push_back(i);
    return found;
}

std::vector<ScreenMap::Key> RandomChild::keysOf(const std::vector<Target>& within,
                                                const std::vector<size_t>& among) {
    std::vector<ScreenMap::Key> keys;
    for (size_t i : among)
        keys.emplace_back(within[i].control->name(), within[i].control->index());
    return keys;
}

bool RandomChild::act() {
    Screen* front = h_.runtime().front();
    if (h_.ended() || !front || !front->window()) return false;
    // Must come before the count: a screen that came to the front since the last event resets
    // actionsHere_ to 0, and this action is then its first.
    noteFront();
    ++actionsHere_;
    std::vector<Target> within = targets(*front);
    if (habits_.restlessAfter > 0) map_.saw(front->id(), keysOf(within, buttons(within)));

    enum Habit { Wait, Click, PressOutside, OtherButton, LongWait, Drag };
    const int weights[] = {habits_.wait,        habits_.click,    habits_.pressOutside,
                           habits_.otherButton, habits_.longWait, habits_.drag};
    // With the default weights 20, 65, 8 and 7 the roll is 0 to 99. A roll of 90 loses 20, then
    // 65, and the 5 left is below 8, so the habit is PressOutside. A weight of 0 is passed over.
    // The weights must keep the order of the enum and sum to at least 1.
    int roll = draw(0, habits_.wait + habits_.click + habits_.pressOutside + habits_.otherButton +
                           habits_.longWait + habits_.drag - 1);
    int habit = Wait;
    while (roll >= weights[habit])
        roll -= weights[habit++];
    bool onControl = habit == Click || habit == PressOutside || habit == OtherButton;
    // With no target the child waits instead, which also keeps within.size() - 1 below from
    // wrapping round.
    if (habit == Wait || (onControl && within.empty())) {
        wait(draw(50, 3000));
        return true;
    }
    if (habit == LongWait) {
        longWait();
        return true;
    }
    if (habit == Drag) {
        drag(*front);
    } else {
        size_t drawn = std::uniform_int_distribution<size_t>(0, within.size() - 1)(rng_);
        if (habit == Click) {
            if (clickAndWatch(aim(within, drawn, *front))) return true;
        } else {
            pressAndLetGo(within[drawn], habit == PressOutside ? LeftButton : RightButton);
        }
    }
    wait(draw(0, 400));
    return true;
}

bool RandomChild::clickAndWatch(const Target& target) {
    // Read before the click, since the question is whether the click itself set timers going.
    bool idle = h_.runtime().nextDue() == Runtime::kNever;
    std::string here = front_;
    click(target);
    // Something set going here (a game, a talk) keeps the child on the screen, and now and then it watches
    // for a while, if it is still going a moment later.
    bool going = idle && front_ == here && h_.runtime().nextDue() != Runtime::kNever;
    if (!going) return false;
    // Raises patience and never cuts it: on action 4 with engagedFor 20 the child is content at
    // least through action 24.
    patience_ = std::max(patience_, actionsHere_ + habits_.engagedFor);
    if (habits_.watch <= 0 || draw(1, 100) > habits_.watch) return false;
    wait(kMoment);
    if (front_ == here && h_.runtime().nextDue() != Runtime::kNever) longWait();
    return true;
}

void RandomChild::pressAndLetGo(const Target& target, int button) {
    // Read before the press, which may close the control's screen.
    int x = target.x, y = target.y;
    note((button == LeftButton ? "press " : "right press ") + nameOf(*target.control));
    h_.pressAt(x, y, button);
    settle();
    if (button == LeftButton) {
        note("release at the corner");
        h_.releaseAt(1, kHeight - 1, button);
    } else {
        note("right release");
        h_.releaseAt(x, y, button);
    }
    settle();
}

void RandomChild::play(int actions) {
    for (int i = 0; i < actions && act(); ++i) {
    }
}

const RandomChild::Target& RandomChild::aim(const std::vector<Target>& within, size_t drawn,
                                            const Screen& front) {
    // hand holds positions in within, while wayOn and untried answer with positions in keys, which
    // runs parallel to hand. With hand {1, 3, 4}, an answer of {2} means within[4].
    std::vector<size_t> hand = buttons(within);
    if (!hand.empty() && habits_.buttons > 0 && draw(1, 100) <= habits_.buttons)
        drawn = hand[std::uniform_int_distribution<size_t>(0, hand.size() - 1)(rng_)];
    // act has already counted this action, so with patience_ 0 even the first action on a menu is
    // steered.
    if (habits_.restlessAfter <= 0 || actionsHere_ <= patience_ || hand.empty()) return within[drawn];
    std::vector<ScreenMap::Key> keys = keysOf(within, hand);
    auto pick = [&](const std::vector<size_t>& among) -> const Target& {
        return within[hand[among[std::uniform_int_distribution<size_t>(0, among.size() - 1)(rng_)]]];
    };
    if (auto way = map_.wayOn(front.id(), keys); !way.empty()) return pick(way);
    // No road known yet: first the close button, where a child looks for the way out, then anything untried.
    std::vector<size_t> untried = map_.untried(front.id(), keys);
    const Control* corner = front.window()->controlAt(kCloseX, kCloseY);
    for (size_t i : untried)
        if (within[hand[i]].control == corner) return within[hand[i]];
    return untried.empty() ? within[drawn] : pick(untried);
}

void RandomChild::click(const Target& target) {
    // Read before the press: the control goes when its screen closes.
    std::string screen = front_;
    ScreenMap::Key key{target.control->name(), target.control->index()};
    bool button = target.control->handCursor();
    std::string what = "click " + nameOf(*target.control);
    note("press for a " + what);
    h_.pressAt(target.x, target.y);
    settle();
    note(what);
    h_.releaseAt(target.x, target.y);
    // Before settle, whose noteFront records the arrival: after that the new screen would count as
    // visited and clicked could not note a discovery.
    if (habits_.restlessAfter > 0 && button) map_.clicked(screen, key, h_.front());
    settle();
}

void RandomChild::drag(const Screen& front) {
    int x = 0, y = 0;
    bool bare = false;
    for (int tries = 0; tries < 20 && !bare; ++tries) {
        x = draw(0, kWidth - 1);
        y = draw(0, kHeight - 1);
        bare = front.window()->controlAt(x, y) == nullptr;
    }
    // Twenty random points all hit controls: the drag is given up without an event, and act goes
    // on to its pause.
    if (!bare) return;
    note("press on the bare surface at " + std::to_string(x) + "," + std::to_string(y));
    h_.pressAt(x, y);
    settle();
    for (int moves = draw(3, 40); moves > 0; --moves) {
        // Each step starts from the clamped point, so the pointer stays on the surface: 1010 + 25
        // becomes 1023.
        x = std::clamp(x + draw(-30, 30), 0, kWidth - 1);
        y = std::clamp(y + draw(-30, 30), 0, kHeight - 1);
        note("drag to " + std::to_string(x) + "," + std::to_string(y));
        h_.move(x, y, LeftButton);
        settle();
    }
    note("release the drag");
    h_.releaseAt(x, y);
    settle();
}

void RandomChild::longWait() {
    wait(draw(5'000, 150'000));
}

void RandomChild::wait(int64_t ms) {
    // Fixed at the start, so stops at timers do not lengthen the wait. From 1000 for 500 ms with
    // timers due at 1200 and 1500, the loop stops at 1200 and the last advance reaches 1500.
    const int64_t end = h_.now() + ms;
    note("wait " + std::to_string(ms) + " ms");
    // The check runs at each instant at which timers fire, so a fault is caught where it happens.
    while (!h_.ended()) {
        int64_t due = h_.runtime().nextDue();
        if (due >= end) break;
        h_.advanceTo(due);
        settle();
    }
    h_.advanceTo(end);
    settle();
}

void RandomChild::note(std::string what) {
    ++events_;
    if (last_.size() == kEventsKept) last_.pop_front();
    // front_ is still the screen from before the event, so a click that changes screens is logged
    // under the one it was made on.
    last_.push_back(virtualTime(h_.now()) + " " + front_ + ": " + what);
}

void RandomChild::settle() {
    noteFront();
    if (check_) check_();
}

void RandomChild::noteFront() {
    std::string now = h_.front();
    if (now == front_) return;
    front_ = now;
    actionsHere_ = 0;
    map_.arrived(now);
    // On a menu the child moves on at once.
    if (habits_.restlessAfter > 0) patience_ = map_.isMenu(now) ? 0 : draw(0, habits_.restlessAfter);
}

} // namespace zarnavel::headless

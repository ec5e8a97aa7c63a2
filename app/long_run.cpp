/*
 * Walks the course on a headless host with a seeded random child, checking the state after each
 * event until the virtual time is up or something throws. Watch does the checks and throws a Fault
 * at the first broken rule; walkTheCourse catches it and turns it into the report's text. Both
 * write to the same LongRunReport: Watch adds ticks and file names as they come, and the walk
 * fills in time, events and visits at the end.
 */
#include "app/long_run.h"

#include "app/all_assets.h"
#include "app/all_screens.h"
#include "host/headless/harness.h"
#include "host/headless/random_child.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace zarnavel {

namespace {

/// A broken rule of the frame, found by a check.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Mostly clicks, most of them on buttons; waits of every length, some long enough for answer clocks to run
// out and games to end, more often where a click set something going; drags over the bare surface; the odd
// press let go elsewhere or made with the other button. It tires of a screen after a while and heads for what
// it has seen least, which takes it to every screen within a virtual hour or two.
constexpr headless::ChildHabits kChild{.wait = 14,
                                       .click = 60,
                                       .pressOutside = 6,
                                       .otherButton = 4,
                                       .longWait = 3,
                                       .drag = 12,
                                       .buttons = 80,
                                       .watch = 20,
                                       .engagedFor = 100,
                                       .restlessAfter = 25};

/// The checks after each event, and what they gather on the way.
class Watch {
  public:
    // The screens must be registered before this, as their ids are read once here. The tick
    // handler keeps this object's address, so a Watch must stay in place while timers can tick.
    Watch(headless::Harness& h, const Course& course, LongRunReport& report) : h_(h), report_(report) {
        course.assets(catalogue_);
        for (const std::string& id : h.runtime().screenIds())
            screens_.push_back(h.runtime().find(id));
        h.runtime().onTimerTick(
            [this](const Screen& screen, const ScreenTimer& timer) { ticked(screen, timer); });
    }

    void check() {
        checkStack();
        for (const std::string& name : h_.picturesAsked())
            checkFile(name, true);
        for (const std::string& name : h_.opened())
            if (!name.empty()) checkFile(name, false);
        // Emptied after each check, so the next one sees just the names asked for since.
        h_.clearLog();
    }

  private:
    void checkStack() const {
        if (h_.ended()) throw Fault("the program ended");
        const std::vector<Screen*>& stack = h_.runtime().stack();
        if (stack.empty()) throw Fault("no screen is open");
        if (stack.front()->id() != kFirstScreen) throw Fault("the start-up screen is not the bottom window");
        // The start-up screen counts as one of the two, which leaves room for a single screen over
        // it.
        if (stack.size() > 2) {
            std::string names;
            for (const Screen* s : stack)
                names += " " + s->id();
            throw Fault("more than one screen over the start-up screen:" + names);
        }
        for (const Screen* s : stack)
            if (!s->isOpen() || !s->window()) throw Fault(s->id() + " is in the stack without its window");
        // Every screen in the stack was found open above, so a differing count points to one that
        // is open outside it, such as three open with two in the stack.
        auto open = std::ranges::count_if(screens_, [](const Screen* s) { return s->isOpen(); });
        if (open != static_cast<long>(stack.size())) throw Fault("an open screen is missing from the stack");
    }

    void checkFile(const std::string& name, bool picture) {
        // Noted before the check, so the report also counts the name that broke the rule.
        report_.filesAsked.insert(name);
        const assets::Entry* entry = catalogue_.find(name);
        // The kind must match as well as the name: a sound asked for as a picture compares false
        // with true and faults just as a missing entry does.
        bool right = entry && (entry->kind == assets::EntryKind::Picture) == picture;
        if (!right)
            throw Fault(std::string(picture ? "a picture" : "a sound") + " outside the catalogue: " + name);
    }

    void ticked(const Screen& screen, const ScreenTimer& timer) {
        ++report_.ticks;
        // Timers are compared by address, so one left from an earlier window of the same screen
        // faults even when the screen is open again.
        bool own =
            screen.isOpen() && screen.window() &&
            std::ranges::any_of(screen.window()->timers(), [&](const auto& t) { return t.get() == &timer; });
        if (!own) throw Fault("a timer of the closed screen " + screen.id() + " ticked: " + timer.name());
    }

    headless::Harness& h_;
    LongRunReport& report_;
    assets::Catalogue catalogue_;
    std::vector<Screen*> screens_;
};

} // namespace

Course wholeCourse() {
    return {.screens = registerAllScreens, .assets = addAllAssets};
}

LongRunReport walkTheCourse(uint32_t seed, int64_t virtualMs, const Course& course) {
    LongRunReport report{.seed = seed};
    headless::Harness h;
    course.screens(h.runtime());
    // Reseeded before the first screen is shown, so that what it draws at random on opening
    // repeats too.
    h.runtime().random().reseed(seed);
    headless::RandomChild child(h, seed, kChild);
    child.avoid(kFirstScreen, "Image14"); // おわる would end the walk
    Watch watch(h, course, report);
    child.afterEach([&] { watch.check(); });
    try {
        h.show(kFirstScreen);
        // The first screen is opened by the walk and not by an act of the child, so it needs a
        // check of its own.
        watch.check();
        // The time is looked at between acts, so the walk can end somewhat past virtualMs.
        while (h.now() < virtualMs)
            if (!child.act()) throw Fault("nothing left to act on");
    } catch (const std::exception& e) {
        std::ostringstream out;
        // The cast tells a broken rule from any other exception, which is reported as thrown by a
        // handler.
        out << "seed " << seed << ", event " << child.events() << " at " << headless::virtualTime(h.now())
            << " on " << h.front() << ": " << (dynamic_cast<const Fault*>(&e) ? "" : "a handler threw: ")
            << e.what() << "\nthe events before it:";
        for (const std::string& line : child.lastEvents())
            out << "\n  " << line;
        report.fault = out.str();
    }
    // Filled in after the catch, so a walk cut short by a fault has its figures as well.
    report.virtualMs = h.now();
    report.events = child.events();
    report.visits = child.map().visits();
    // The empty name is no screen and would add one to the number of screens visited.
    report.visits.erase("");
    for (const std::string& id : h.runtime().screenIds())
        if (!report.visits.contains(id)) report.screensNotSeen.insert(id);
    return report;
}

// The total is the screens visited plus those never in front: 40 and 2 print as "40 of 42".
std::string summary(const LongRunReport& report) {
    std::ostringstream out;
    out << "seed " << report.seed << ": " << headless::virtualTime(report.virtualMs) << " of virtual time, "
        << report.events << " events, " << report.ticks << " timer ticks, " << report.visits.size()
        << " screens visited of " << report.visits.size() + report.screensNotSeen.size() << ", "
        << report.filesAsked.size() << " files asked for";
    if (!report.screensNotSeen.empty()) {
        out << "\nnever in front:";
        for (const std::string& id : report.screensNotSeen)
            out << " " << id;
    }
    if (!report.fault.empty()) out << "\nfault: " << report.fault;
    return out.str();
}

} // namespace zarnavel

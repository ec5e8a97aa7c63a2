// A long random walk through the whole course from the start-up screen, a child at the mouse, checked after
// every event: one screen in front, no file asked for outside the catalogue, no handler throwing, no timer of
// a closed screen ticking.
#pragma once

#include "assets/catalogue.h"
#include "common/runtime.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace zarnavel {

struct LongRunReport {
    uint32_t seed = 0;
    int64_t virtualMs = 0;                ///< how long it ran, to the fault when there was one
    uint64_t events = 0;                  ///< presses, releases, moves and waits
    uint64_t ticks = 0;                   ///< timer ticks fired
    std::map<std::string, long> visits;   ///< each screen that came to the front, and how often
    std::set<std::string> filesAsked;     ///< pictures and sounds, relative names
    std::set<std::string> screensNotSeen; ///< registered screens that never came to the front
    std::string fault; ///< empty when every check held; else what broke, where and the events before it
};

/// What a walk walks through: the screens, which open on the start-up screen, and the catalogue of the files
/// they may ask for.
struct Course {
    std::function<void(Runtime&)> screens;
    std::function<void(assets::Catalogue&)> assets;
};
/// Every screen and every file of the program.
Course wholeCourse();

/// Walks for `virtualMs` of virtual time. The seed draws the child's actions and the program's own random
/// draws, so the same seed walks the same way again. Stops at the first fault.
LongRunReport walkTheCourse(uint32_t seed, int64_t virtualMs, const Course& course = wholeCourse());

/// The figures of a report on a few lines, and the fault when there is one.
std::string summary(const LongRunReport& report);

} // namespace zarnavel

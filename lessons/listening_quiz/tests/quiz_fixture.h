// What the quiz tests share: the harness, scripted questions and the sounds heard with their times.
#pragma once

#include "host/headless/harness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace zarnavel {

inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

} // namespace zarnavel

namespace zarnavel::testing {

using Strings = std::vector<std::string>;

/// A sound that started playing, and when.
struct Heard {
    std::string file;
    int64_t at = 0;
    friend bool operator==(const Heard&, const Heard&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Heard& h) {
        return out << h.file << "@" << h.at;
    }
};

/// The sounds started on any screen since the log was last cleared.
inline std::vector<Heard> heard(const headless::Harness& h) {
    std::vector<Heard> out;
    for (const headless::HeardCommand& c : h.commands())
        if (c.word == "Play" || c.word == "play") out.push_back({c.file, c.at});
    return out;
}

/// Makes the next question of a quiz of `n` items ask `item` (items from 1; from 0 with `fromZero`).
inline void nextItem(headless::Harness& h, int item, int n, bool fromZero = false) {
    h.scriptIndex(fromZero ? item + 1 : item, n);
}

} // namespace zarnavel::testing

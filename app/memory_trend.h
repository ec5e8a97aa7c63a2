// Whether a program's resident memory keeps rising over a run of minutes, told apart from a state reached
// late for the first time: that raises the memory in one step, and the minutes after it stay flat.
#pragma once

#include <span>
#include <string>

namespace zarnavel {

/// A leak rises at least this fast, in MB a minute, over the later half of the run and still over its last
/// three minutes.
constexpr double kLeakMbPerMinute = 0.2;

struct MemoryTrend {
    bool rising = false;
    std::string reason; ///< one line: the minutes each fit took and the slope it found
};

/// `kilobytes[0]` is the resident memory when the run starts, `kilobytes[k]` at its minute k; at least three
/// figures. The later half of the minutes is the settled part: the fit leaves the first minutes out, where
/// late first visits gather.
MemoryTrend memoryTrend(std::span<const long> kilobytes);

} // namespace zarnavel

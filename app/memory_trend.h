// Whether a program's resident memory keeps rising over a run of minutes, told apart from a state reached
// late for the first time: that raises the memory in one step, and the minutes around it stay flat.
#pragma once

#include <span>
#include <string>

namespace zarnavel {

/// A leak rises at least this fast, in MB a minute, over the later half of the run, and still over its last
/// three minutes or in several steps. Growing in steps of S MB, it steps again within S / kLeakMbPerMinute
/// minutes: a step with more flat minutes than that beside it is a state first reached late.
constexpr double kLeakMbPerMinute = 0.2;

enum class Verdict {
    settled,
    rising,
    /// One step in the later minutes that too few flat minutes surround to tell a first visit from a leak.
    undecided,
};

struct MemoryTrend {
    Verdict verdict = Verdict::settled;
    std::string reason;  ///< one line: the minutes each fit took, the slope it found and the steps it weighed
    int moreMinutes = 0; ///< undecided: the flat minutes more that would settle it
};

/// `kilobytes[0]` is the resident memory when the run starts, `kilobytes[k]` at its minute k; at least three
/// figures. The later half of the minutes is the settled part: the fit leaves the first minutes out, where
/// late first visits gather.
MemoryTrend memoryTrend(std::span<const long> kilobytes);

} // namespace zarnavel

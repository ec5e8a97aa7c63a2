#include "app/memory_trend.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace zarnavel {

namespace {

constexpr double kKbPerMb = 1024;
// The figures are whole kilobytes: read in them, a rise of exactly a leak's rate can fit up to half a
// kilobyte a minute short of it.
constexpr double kLeakKbPerMinute = kLeakMbPerMinute * kKbPerMb - 0.5;
/// A minute that rises more than this steps; less is the jitter of a flat line.
constexpr long kStepKb = 102;

/// The least-squares slope, in MB a minute, of the figures from minute `from` to the last.
double slope(std::span<const long> kilobytes, size_t from) {
    const std::span<const long> part = kilobytes.subspan(from);
    const double n = static_cast<double>(part.size());
    double meanX = (n - 1) / 2, meanY = 0;
    for (long kb : part)
        meanY += static_cast<double>(kb) / n;
    double xy = 0, xx = 0;
    for (size_t i = 0; i < part.size(); ++i) {
        const double dx = static_cast<double>(i) - meanX;
        xy += dx * (static_cast<double>(part[i]) - meanY);
        xx += dx * dx;
    }
    return xy / xx / kKbPerMb;
}

struct Fits {
    size_t half = 0, end = 0, last = 0;
    double overHalf = 0, overEnd = 0;

    bool halfRises() const { return overHalf * kKbPerMb >= kLeakKbPerMinute; }
    bool endRises() const { return overEnd * kKbPerMb >= kLeakKbPerMinute; }
    bool rising() const { return halfRises() && endRises(); }
};

Fits fit(std::span<const long> kilobytes) {
    Fits fits;
    fits.last = kilobytes.size() - 1;
    // A step and the flat minutes after it tilt a fit over the later half; only a leak tilts its end as well.
    fits.half = fits.last / 2;
    fits.end = std::max(fits.half, fits.last > 3 ? fits.last - 3 : 0);
    fits.overHalf = slope(kilobytes, fits.half);
    fits.overEnd = slope(kilobytes, fits.end);
    return fits;
}

std::string describe(const Fits& fits) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "%.2f MB a minute over minutes %zu to %zu (a least-squares fit over the later half), "
                  "%.2f MB a minute over minutes %zu to %zu",
                  fits.overHalf, fits.half, fits.last, fits.overEnd, fits.end, fits.last);
    return line;
}

struct Step {
    size_t minute = 0;
    long kb = 0;
    size_t flatBefore = 0, flatAfter = 0; ///< minutes without a step since the one before, until the next
    /// On one side or the other, the step and its flat minutes together rise slower than a leak: a leak
    /// stepping this much would have stepped again within them.
    bool firstVisit = false;

    std::string describe() const {
        char text[120];
        std::snprintf(text, sizeof text, "%.1f MB at minute %zu (%zu flat minutes before it, %zu after)",
                      static_cast<double>(kb) / kKbPerMb, minute, flatBefore, flatAfter);
        return text;
    }
};

/// The steps after minute `from`; the flat minutes before the first of them may reach further back.
std::vector<Step> stepsAfter(std::span<const long> kilobytes, size_t from) {
    std::vector<size_t> at;
    for (size_t k = 1; k < kilobytes.size(); ++k)
        if (kilobytes[k] - kilobytes[k - 1] > kStepKb) at.push_back(k);
    std::vector<Step> steps;
    for (size_t i = 0; i < at.size(); ++i) {
        if (at[i] <= from) continue;
        Step step{.minute = at[i], .kb = kilobytes[at[i]] - kilobytes[at[i] - 1]};
        const size_t before = at[i] - (i > 0 ? at[i - 1] : 0);
        const size_t after = (i + 1 < at.size() ? at[i + 1] : kilobytes.size()) - at[i];
        step.flatBefore = before - 1;
        step.flatAfter = after - 1;
        const auto slowerThanALeak = [&](size_t gap) {
            return gap >= 2 && static_cast<double>(step.kb) < kLeakKbPerMinute * static_cast<double>(gap);
        };
        step.firstVisit = slowerThanALeak(before) || slowerThanALeak(after);
        steps.push_back(step);
    }
    return steps;
}

MemoryTrend judge(std::span<const long> kilobytes) {
    const Fits fits = fit(kilobytes);
    const std::vector<Step> steps = stepsAfter(kilobytes, fits.half);
    std::vector<Step> unexplained;
    std::copy_if(steps.begin(), steps.end(), std::back_inserter(unexplained),
                 [](const Step& step) { return !step.firstVisit; });
    char leak[200];
    std::snprintf(
        leak, sizeof leak,
        "a leak rises %.1f MB a minute or more over the later half, and over its last three minutes "
        "or in several steps too large for the flat minutes beside them to be first visits",
        kLeakMbPerMinute);
    // A leak whose steps come far apart can end the run in a flat stretch; its steps still give it away.
    if (!fits.halfRises() || (!fits.endRises() && unexplained.size() < 2))
        return {Verdict::settled, "memory settled: " + describe(fits) + "; " + leak};
    const auto list = [](const std::vector<Step>& some) {
        std::string text;
        for (const Step& step : some)
            text += (text.empty() ? "" : ", ") + step.describe();
        return text;
    };

    if (!steps.empty() && unexplained.empty())
        return {Verdict::settled, "memory settled: " + describe(fits) +
                                      ", but in first visits, each a step " +
                                      "that a leak of its size would have repeated within the flat minutes " +
                                      "beside it: " + list(steps)};
    if (unexplained.size() == 1) {
        // One step too near the end to judge: with it and the first visits set aside, does anything rise?
        std::vector<long> level(kilobytes.begin(), kilobytes.end());
        for (const Step& step : steps)
            for (size_t k = step.minute; k < level.size(); ++k)
                level[k] -= step.kb;
        if (!fit(level).rising()) {
            return {Verdict::undecided, "cannot yet tell a first visit from a leak: " + describe(fits) +
                                            ", in one step of " + unexplained[0].describe()};
        }
    }
    std::string reason = "memory kept rising: " + describe(fits) + "; " + leak;
    if (!unexplained.empty()) reason += ": " + list(unexplained);
    return {Verdict::rising, reason};
}

} // namespace

MemoryTrend memoryTrend(std::span<const long> kilobytes) {
    MemoryTrend trend = judge(kilobytes);
    if (trend.verdict != Verdict::undecided) return trend;
    // Flat minutes more push the step out of the later half or past a leak's next step, so this ends.
    std::vector<long> longer(kilobytes.begin(), kilobytes.end());
    do {
        longer.push_back(longer.back());
        ++trend.moreMinutes;
    } while (judge(longer).verdict == Verdict::undecided);
    trend.reason += "; " + std::to_string(trend.moreMinutes) + " flat minutes more would tell";
    return trend;
}

} // namespace zarnavel

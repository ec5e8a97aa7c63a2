#include "app/memory_trend.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace zarnavel {

namespace {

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
    return xy / xx / 1024;
}

} // namespace

MemoryTrend memoryTrend(std::span<const long> kilobytes) {
    const size_t last = kilobytes.size() - 1;
    // A step and the flat minutes after it tilt a fit over the later half; only a leak tilts its end as well.
    const size_t half = last / 2;
    const size_t end = std::max(half, last > 3 ? last - 3 : 0);
    const double overHalf = slope(kilobytes, half);
    const double overEnd = slope(kilobytes, end);
    const bool rising = overHalf >= kLeakMbPerMinute && overEnd >= kLeakMbPerMinute;

    char line[240];
    std::snprintf(line, sizeof line,
                  "%s: %.2f MB a minute over minutes %zu to %zu (a least-squares fit over the later half), "
                  "%.2f MB a minute over minutes %zu to %zu; a leak rises %.1f MB a minute or more over both",
                  rising ? "memory kept rising" : "memory settled", overHalf, half, last, overEnd, end, last,
                  kLeakMbPerMinute);
    return {rising, line};
}

} // namespace zarnavel

// The soak's memory verdict on series of minutes: runs that were recorded, and the shapes a leak and a late
// first visit take.
#include "app/memory_trend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zarnavel {
namespace {

/// The figures in kilobytes of a series written in MB.
std::vector<long> kilobytes(const std::vector<double>& mb) {
    std::vector<long> kb;
    for (double m : mb)
        kb.push_back(std::lround(m * 1024));
    return kb;
}

/// `start`, then `mbPerMinute` more each minute.
std::vector<double> steady(double start, double mbPerMinute, int minutes) {
    std::vector<double> mb;
    for (int k = 0; k <= minutes; ++k)
        mb.push_back(start + mbPerMinute * k);
    return mb;
}

struct Series {
    const char* what;
    std::vector<double> mb; ///< after the first visits, then minute by minute
    bool rising;
};

TEST(MemoryTrend, TellsALeakFromStatesFirstReachedLate) {
    const Series runs[] = {
        {"ten minutes: late first visits in minutes 1 to 3, flat, then 0.6 MB at minute 9",
         {106.9, 108.7, 109.7, 110.5, 110.5, 110.5, 110.5, 110.5, 110.5, 111.1, 111.1},
         false},
        {"twenty-five minutes: up to 110.9 MB by minute 8, then 1.3 MB given back and flat",
         {109.4, 110.5, 110.5, 110.6, 110.6, 110.7, 110.8, 110.8, 110.9, 109.6, 109.6, 109.6, 109.6,
          109.6, 109.6, 109.6, 109.6, 109.6, 109.6, 109.6, 109.6, 109.6, 109.6, 109.6, 109.6, 109.6},
         false},
        {"a steady rise of 0.3 MB a minute", steady(110, 0.3, 10), true},
        {"a rise of 1 MB every three minutes", {110, 110, 110, 111, 111, 111, 112, 112, 112, 113, 113}, true},
        {"a first visit of 3 MB at minute 6, flat after it",
         {110, 110, 110, 110, 110, 110, 113, 113, 113, 113, 113},
         false},
        // With no flat minutes after it a step cannot be told from a leak; a longer run can.
        {"a step of 3 MB at minute 9", {110, 110, 110, 110, 110, 110, 110, 110, 110, 113, 113}, true},
        {"a MB of noise up and down about a flat line",
         {110.0, 110.9, 109.6, 110.5, 109.8, 110.9, 109.6, 110.4, 110.9, 109.7, 110.6},
         false},
    };
    for (const Series& run : runs) {
        MemoryTrend trend = memoryTrend(kilobytes(run.mb));
        EXPECT_EQ(trend.rising, run.rising) << run.what << "\n" << trend.reason;
    }
}

TEST(MemoryTrend, SaysWhichMinutesItFitted) {
    std::string tenMinutes = memoryTrend(kilobytes(steady(110, 0.3, 10))).reason;
    EXPECT_NE(
        tenMinutes.find("0.30 MB a minute over minutes 5 to 10 (a least-squares fit over the later half)"),
        std::string::npos)
        << tenMinutes;
    EXPECT_NE(tenMinutes.find("over minutes 7 to 10"), std::string::npos) << tenMinutes;
    // In a short run the last three minutes reach back past the later half; the half bounds them.
    std::string threeMinutes = memoryTrend(kilobytes({110, 110, 110, 110})).reason;
    EXPECT_NE(threeMinutes.find("0.00 MB a minute over minutes 1 to 3 (a"), std::string::npos)
        << threeMinutes;
    EXPECT_NE(threeMinutes.find("0.00 MB a minute over minutes 1 to 3;"), std::string::npos) << threeMinutes;
}

} // namespace
} // namespace zarnavel

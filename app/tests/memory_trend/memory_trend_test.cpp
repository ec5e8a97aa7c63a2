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

/// `flat` minutes at `start` after minute 0, then `mb` more from minute `flat + 1` for `after` minutes.
std::vector<double> stepAfterFlat(double start, int flat, double mb, int after) {
    std::vector<double> series(flat + 1, start);
    series.insert(series.end(), after, start + mb);
    return series;
}

const char* name(Verdict verdict) {
    switch (verdict) {
    case Verdict::settled:
        return "settled";
    case Verdict::rising:
        return "rising";
    case Verdict::undecided:
        return "undecided";
    }
    return "?";
}

struct Series {
    const char* what;
    std::vector<double> mb; ///< after the first visits, then minute by minute
    Verdict verdict;
};

TEST(MemoryTrend, TellsALeakFromStatesFirstReachedLate) {
    const std::vector<double> twentyMinutes = stepAfterFlat(111.1, 18, 3.0, 2);
    std::vector<double> twentyMinutesAfterAStep = twentyMinutes;
    twentyMinutesAfterAStep[0] = 108.1;
    const Series runs[] = {
        {"ten minutes: late first visits in minutes 1 to 3, flat, then 0.6 MB at minute 9",
         {106.9, 108.7, 109.7, 110.5, 110.5, 110.5, 110.5, 110.5, 110.5, 111.1, 111.1},
         Verdict::settled},
        {"twenty-five minutes: up to 110.9 MB by minute 8, then 1.3 MB given back and flat",
         {109.4, 110.5, 110.5, 110.6, 110.6, 110.7, 110.8, 110.8, 110.9, 109.6, 109.6, 109.6, 109.6,
          109.6, 109.6, 109.6, 109.6, 109.6, 109.6, 109.6, 109.6, 109.6, 109.6, 109.6, 109.6, 109.6},
         Verdict::settled},
        // 111.1 MB from minute 1 to 18, 114.1 MB at minutes 19 and 20: a leak stepping 3 MB steps again
        // within 15 minutes, and 17 went by flat.
        {"twenty minutes: 3.0 MB at minute 19 after 18 flat minutes", twentyMinutes, Verdict::settled},
        {"the same twenty minutes after a first visit at minute 1", twentyMinutesAfterAStep,
         Verdict::settled},
        {"a first visit of 3 MB at minute 6, flat after it",
         {110, 110, 110, 110, 110, 110, 113, 113, 113, 113, 113},
         Verdict::settled},
        {"a MB of noise up and down about a flat line",
         {110.0, 110.9, 109.6, 110.5, 109.8, 110.9, 109.6, 110.4, 110.9, 109.7, 110.6},
         Verdict::settled},

        // Too near the end for the flat minutes after it, too large for the flat minutes before it.
        {"four minutes: 4.1 MB at minute 3", stepAfterFlat(110, 2, 4.1, 2), Verdict::undecided},
        {"ten minutes: 3 MB at minute 9", stepAfterFlat(110, 8, 3.0, 2), Verdict::undecided},
        {"3 MB at the last minute but one after 14 flat minutes", stepAfterFlat(110, 14, 3.0, 2),
         Verdict::undecided},
        {"3 MB at the last minute but one after 15 flat minutes", stepAfterFlat(110, 15, 3.0, 2),
         Verdict::settled},
        {"3 MB at the last minute after 15 flat minutes", stepAfterFlat(110, 15, 3.0, 1), Verdict::settled},

        {"a steady rise of 0.3 MB a minute", steady(110, 0.3, 10), Verdict::rising},
        {"a steady rise of 0.2 MB a minute", steady(110, 0.2, 10), Verdict::rising},
        {"three minutes of 0.3 MB a minute", steady(110, 0.3, 3), Verdict::rising},
        {"a rise of 1 MB every three minutes",
         {110, 110, 110, 111, 111, 111, 112, 112, 112, 113, 113},
         Verdict::rising},
        {"three minutes: 1 MB at minutes 2 and 3", {110, 110, 111, 112}, Verdict::rising},
        {"0.5 MB every other minute",
         {110, 110.5, 110.5, 111, 111, 111.5, 111.5, 112, 112, 112.5, 112.5},
         Verdict::rising},
        {"4 MB every 12 minutes, the run ending 4 minutes after a step",
         {110, 110, 110, 110, 110, 110, 110, 110, 110, 110, 110, 110, 114, 114,
          114, 114, 114, 114, 114, 114, 114, 114, 114, 114, 118, 118, 118, 118,
          118, 118, 118, 118, 118, 118, 118, 118, 122, 122, 122, 122, 122},
         Verdict::rising},
        {"a first visit that goes on leaking: 3 MB at minute 8, then 0.3 MB a minute",
         {110, 110, 110, 110, 110, 110, 110, 110, 113, 113.3, 113.6},
         Verdict::rising},
        {"a late first visit, and a leak after it that only the last minutes show",
         {110, 110, 110, 110, 110, 110, 110, 110, 110, 110, 110, 110, 110, 110, 110, 110, 113, 113.3, 113.6},
         Verdict::rising},
    };
    for (const Series& run : runs) {
        MemoryTrend trend = memoryTrend(kilobytes(run.mb));
        EXPECT_STREQ(name(trend.verdict), name(run.verdict)) << run.what << "\n" << trend.reason;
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

// The soak runs on for the minutes an undecided verdict names; they must be the ones that settle it.
TEST(MemoryTrend, NamesTheStepItCannotYetJudgeAndTheMinutesThatWouldTell) {
    const std::vector<double> runs[] = {
        stepAfterFlat(110, 2, 4.1, 2),
        stepAfterFlat(110, 8, 3.0, 2),
        stepAfterFlat(110, 8, 3.0, 1),
        stepAfterFlat(110, 14, 3.0, 2),
    };
    for (const std::vector<double>& mb : runs) {
        std::vector<long> kb = kilobytes(mb);
        const MemoryTrend trend = memoryTrend(kb);
        ASSERT_EQ(trend.verdict, Verdict::undecided) << trend.reason;
        ASSERT_GT(trend.moreMinutes, 0) << trend.reason;
        EXPECT_NE(trend.reason.find(std::to_string(trend.moreMinutes) + " flat minutes more would tell"),
                  std::string::npos)
            << trend.reason;
        kb.insert(kb.end(), trend.moreMinutes - 1, kb.back());
        EXPECT_EQ(memoryTrend(kb).verdict, Verdict::undecided) << memoryTrend(kb).reason;
        kb.push_back(kb.back());
        EXPECT_EQ(memoryTrend(kb).verdict, Verdict::settled) << memoryTrend(kb).reason;
    }
    const std::string fourMinutes = memoryTrend(kilobytes(stepAfterFlat(110, 2, 4.1, 2))).reason;
    EXPECT_NE(fourMinutes.find("4.1 MB at minute 3 (2 flat minutes before it, 1 after)"), std::string::npos)
        << fourMinutes;
}

} // namespace
} // namespace zarnavel

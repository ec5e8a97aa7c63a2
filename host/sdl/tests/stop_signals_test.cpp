// The stop signals as the main loop sees them: held off, noted, woken for, and ended on as they would.
#include "host/sdl/stop_signals.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace zarnavel::sdl {
namespace {

using std::chrono::milliseconds;

bool within(milliseconds time, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(milliseconds(5));
    }
    return true;
}

TEST(StopSignalsTest, ASignalIsNotedAndWakesTheLoopInsteadOfEndingTheProcess) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        std::atomic<int> wakes{0};
        StopSignals stops([&wakes] { ++wakes; });
        EXPECT_EQ(stops.arrived(), 0);
        // From another thread, as kill(1) would: any thread may be the one the kernel picks.
        std::thread([signal] { ::kill(::getpid(), signal); }).join();
        ASSERT_TRUE(within(milliseconds(5'000), [&] { return wakes > 0; })) << strsignal(signal);
        EXPECT_EQ(stops.arrived(), signal);
        ::kill(::getpid(), SIGTERM);
        ASSERT_TRUE(within(milliseconds(5'000), [&] { return wakes > 1; }));
        EXPECT_EQ(stops.arrived(), signal) << "the first signal is the one that counts";
    }
}

TEST(StopSignalsTest, ASignalIgnoredAtTheStartStaysIgnored) {
    ::signal(SIGHUP, SIG_IGN); // as nohup starts a program
    {
        std::atomic<int> wakes{0};
        StopSignals stops([&wakes] { ++wakes; });
        ::kill(::getpid(), SIGHUP);
        std::this_thread::sleep_for(milliseconds(100));
        EXPECT_EQ(stops.arrived(), 0);
        EXPECT_EQ(wakes, 0);
    }
    ::signal(SIGHUP, SIG_DFL);
}

TEST(StopSignalsDeathTest, TheProcessEndsAsTheSignalWouldHaveEndedIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        EXPECT_EXIT(
            {
                StopSignals stops(nullptr);
                StopSignals::endAs(signal);
            },
            ::testing::KilledBySignal(signal), "")
            << strsignal(signal);
    }
}

} // namespace
} // namespace zarnavel::sdl

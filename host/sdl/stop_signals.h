// SIGTERM, SIGINT and SIGHUP turned into a request the main loop sees, so that the course can give the
// display mode back before it ends. Nothing runs in a signal handler: the signals stay blocked and a
// thread of their own waits for them.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include <signal.h>

namespace zarnavel::sdl {

class StopSignals {
  public:
    /// Blocks the three signals in the calling thread, and so in every thread it makes after this; a
    /// signal that was ignored when the program started (nohup) stays ignored. `wake` runs on the
    /// waiting thread after each signal, to wake the main loop.
    explicit StopSignals(std::function<void()> wake);
    /// Stops the waiting thread and unblocks the signals.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// The first signal that came, or 0.
    int arrived() const { return arrived_.load(); }

    /// Ends the process as the signal would have ended it: its default action, raised again.
    [[noreturn]] static void endAs(int signal);

  private:
    void wait();

    std::function<void()> wake_;
    sigset_t caught_{}, before_{};
    int signals_ = -1, leave_ = -1;
    std::atomic<int> arrived_{0};
    std::thread waiter_;
};

} // namespace zarnavel::sdl

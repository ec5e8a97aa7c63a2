/*
 * Receives stop signals through a file descriptor on a waiting thread, which records the first one
 * and calls `wake_`. A second descriptor, written by the destructor, ends that thread.
 */
#include "host/sdl/stop_signals.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace zarnavel::sdl {

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

bool ignored(int signal) {
    struct sigaction now {};
    return sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

} // namespace

StopSignals::StopSignals(std::function<void()> wake) : wake_(std::move(wake)) {
    sigemptyset(&caught_);
    for (int signal : kStopSignals)
        if (!ignored(signal)) sigaddset(&caught_, signal);
    // Blocked before the thread starts, so that it inherits the mask and the signals stay pending
    // for signalfd to read.
    pthread_sigmask(SIG_BLOCK, &caught_, &before_);
    signals_ = signalfd(-1, &caught_, SFD_CLOEXEC);
    leave_ = eventfd(0, EFD_CLOEXEC);
    if (signals_ >= 0 && leave_ >= 0) waiter_ = std::thread([this] { wait(); });
}

StopSignals::~StopSignals() {
    if (waiter_.joinable()) {
        const uint64_t one = 1;
        if (write(leave_, &one, sizeof one) == sizeof one)
            waiter_.join();
        else
            waiter_.detach();
    }
    if (signals_ >= 0) close(signals_);
    if (leave_ >= 0) close(leave_);
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

void StopSignals::wait() {
    while (true) {
        pollfd ready[] = {{signals_, POLLIN, 0}, {leave_, POLLIN, 0}};
        if (poll(ready, 2, -1) < 0) continue;
        // Checked before the signal, so a leaving object does not call `wake_` again.
        if (ready[1].revents) return;
        signalfd_siginfo info{};
        if (read(signals_, &info, sizeof info) != sizeof info) continue;
        int none = 0;
        // Swaps only while the value is still 0: SIGINT after SIGTERM leaves SIGTERM recorded.
        arrived_.compare_exchange_strong(none, static_cast<int>(info.ssi_signo));
        if (wake_) wake_();
    }
}

void StopSignals::endAs(int signal) {
    ::signal(signal, SIG_DFL);
    sigset_t just{};
    sigemptyset(&just);
    sigaddset(&just, signal);
    raise(signal);
    // Still blocked here, so it is delivered as it is let through.
    pthread_sigmask(SIG_UNBLOCK, &just, nullptr);
    // Reached only if the signal did not end the process; SIGTERM, 15, then gives status 143.
    _exit(128 + signal);
}

} // namespace zarnavel::sdl

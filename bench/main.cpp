// zarnavel_bench: how fast the desktop host starts, draws and idles, and how much memory it takes.
// It needs a display; without one, run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1024x768x24" env SDL_AUDIODRIVER=dummy build/release/bench/zarnavel_bench
#include "app/all_screens.h"
#include "bench/bench_screen.h"
#include "common/asset_path.h"
#include "host/sdl/desktop_host.h"

#include <SDL.h>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace zarnavel;
using Millis = std::chrono::duration<double, std::milli>;

/// Milliseconds since the kernel started this process, to a clock tick (10 ms).
double sinceProcessStart() {
    // The kernel gives the start time in clock ticks since boot. At 100 ticks a second, 12345
    // ticks are 123450 ms.
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Field 22, counted after the parenthesised command name.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    // The command name may itself hold spaces or parentheses, so reading begins after the last
    // one. The first word there is field 3, and the loop leaves field 22 in `field`.
    for (int k = 3; k <= 22; ++k)
        fields >> field;
    double started = std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    // The boot-time clock also counts time spent suspended, as the kernel's start time does; the
    // monotonic clock would come out short after a sleep.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6 - started;
}

// User and system time of the whole process, so work on other threads is counted as well.
double cpuMillis() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Linux reports this value in kilobytes. It is the highest point since the process started and
// never falls.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Uses the steady clock, which changes to the system time do not disturb.
template <class F> double timed(F&& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return Millis(std::chrono::steady_clock::now() - start).count();
}

// Takes its own copy to sort, so the caller's order stays. The index is p times the count, cut
// down to a whole number and capped at the last value: with 400 values, 0.95 picks index 380, and
// 1.0 gives 400, capped to 399, the maximum. The list must not be empty.
double percentile(std::vector<double> values, double p) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

// Ends the line that the caller printed without a newline. A missed target is only reported and
// does not change the exit code.
void verdict(bool met) {
    std::printf("  %s\n", met ? "ok" : "OVER TARGET");
}

/// Milliseconds since process start of a steady-clock instant.
class ProcessTime {
  public:
    // Steps back from the present by the age of the process. The cast is needed because the age is
    // a fraction of milliseconds and the clock counts in whole units.
    ProcessTime()
        : zero_(
              std::chrono::steady_clock::now() -
              std::chrono::duration_cast<std::chrono::steady_clock::duration>(Millis(sinceProcessStart()))) {}
    double at(std::chrono::steady_clock::time_point t) const { return Millis(t - zero_).count(); }
    double now() const { return at(std::chrono::steady_clock::now()); }

  private:
    // The process start on the steady clock, so that instants taken elsewhere on that clock can be
    // placed by subtraction.
    std::chrono::steady_clock::time_point zero_;
};

/// A left click at a point, as the window would report it.
void pushClick(int x, int y) {
    // `SDL_Event` is a union in which `type` is shared by all its members, so the same event
    // serves for press and release. SDL copies it at each push, so changing it afterwards is fine.
    SDL_Event event{};
    event.button.button = SDL_BUTTON_LEFT;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.state = SDL_PRESSED;
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    event.button.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

} // namespace

// Runs the measurements in a fixed order on one host: start-up, heavy frames, click to sound,
// idling, memory. Start-up has to come first, while nothing is loaded or warmed up, and peak
// memory last, so that it covers all the rest.
int main() {
    const ProcessTime clock;
    const double atMain = clock.now();
    auto host = sdl::DesktopHost::open({});
    if (!host) return 1;

    // Start-up as the program does it, without the display-mode library (a benchmark leaves the mode alone).
    std::string appFolder = (std::filesystem::path(programFolder()).parent_path() / "course").string();
    std::string firstScreen;
    double registered = 0, loaded = 0, firstFrame = 0;
    {
        // This runtime lives only within the block, so it is gone before the heavy screen's
        // runtime is made on the same host.
        Runtime runtime(host->clock(), host->audio(), host->pictures(), appFolder);
        registerAllScreens(runtime);
        // Without the course's first screen registered, the bench screen stands in, and the report
        // names the one used.
        firstScreen = runtime.find(kFirstScreen) ? kFirstScreen : "bench";
        if (firstScreen == "bench") runtime.add(std::make_unique<bench::BenchScreen>());
        registered = clock.now();
        runtime.showScreen(firstScreen);
        loaded = clock.now();
        host->draw(runtime);
        firstFrame = clock.now();
    }
    std::printf("zarnavel benchmark (%s)\n", host->describe().c_str());
    std::printf("process start to first frame: %.0f ms (screen %s; target at most 80 ms)", firstFrame,
                firstScreen.c_str());
    verdict(firstFrame <= 80);
    std::printf("  stages, ms since process start: main %.0f", atMain);
    for (const auto& stage : host->openStages())
        std::printf(", %s %.0f", stage.what, clock.at(stage.done));
    std::printf(", screens %.0f, loaded %.0f, drawn %.0f\n", registered, loaded, firstFrame);

    // The process number in the name keeps two benchmarks running at once out of each other's
    // files.
    std::string folder =
        (std::filesystem::temp_directory_path() / ("zarnavel-bench-" + std::to_string(getpid()))).string();
    // The files must be there before the screen is shown, since its `load()` reads them.
    bench::writeBenchFiles(folder);
    Runtime runtime(host->clock(), host->audio(), host->pictures(), folder);
    auto& screen = static_cast<bench::BenchScreen&>(runtime.add(std::make_unique<bench::BenchScreen>()));
    double loading = timed([&] { runtime.showScreen("bench"); });
    // The first frame is timed apart from the later ones, so its cost does not enter their mean.
    double cold = timed([&] { host->draw(runtime); });
    std::printf("heavy screen (%d pictures, %d labels): load %.1f ms, first frame %.1f ms\n",
                bench::BenchScreen::kPictures, bench::BenchScreen::kLabels, loading, cold);

    std::vector<double> frames;
    for (int step = 0; step < 400; ++step) {
        screen.change(step);
        // Only drawing is timed; the change to the screen happens before the clock starts.
        frames.push_back(timed([&] { host->draw(runtime); }));
    }
    double mean = std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
    double p95 = percentile(frames, 0.95);
    std::printf("heavy frame (a caption and a place change each frame): mean %.2f ms, median %.2f ms, "
                "95th percentile %.2f ms, max %.2f ms (target at most 4 ms at the 95th)",
                mean, percentile(frames, 0.5), p95, percentile(frames, 1.0));
    verdict(p95 <= 4);

    // Each click's sound has ended before the next, so every click finds the sound asleep.
    const Rect speaking = screen.speakingPlace();
    // Holds the steady-clock count of the first sound since the last click; 0 means none yet. It
    // is atomic so that the sound callback may run on another thread.
    std::atomic<int64_t> heardAt{0};
    host->watchSound([&heardAt] {
        int64_t zero = 0;
        // Stores the time only while the value is still 0, so later fills of the same sound do not
        // overwrite the first. `zero` is set afresh on each call because a failed exchange writes
        // the current value into it.
        heardAt.compare_exchange_strong(zero, std::chrono::steady_clock::now().time_since_epoch().count());
    });
    std::vector<double> delays;
    std::chrono::steady_clock::time_point clickedAt;
    // Taking the time also clears it, so no sound is counted twice. A click that was not heard
    // adds nothing, and a sound before the first click is dropped because `clickedAt` is still
    // zero.
    auto noteDelay = [&] {
        if (int64_t heard = heardAt.exchange(0); heard != 0 && clickedAt.time_since_epoch().count() != 0)
            delays.push_back(
                Millis(std::chrono::steady_clock::duration(heard) - clickedAt.time_since_epoch()).count());
    };
    screen.clicks(20, 600, [&] {
        // The previous click's delay is collected first, as the next lines overwrite both of its
        // times.
        noteDelay();
        heardAt = 0;
        clickedAt = std::chrono::steady_clock::now();
        // The middle of the speaking picture: a tile at 8, 80 of 72 by 58 gives 44, 109, just
        // above the label that begins at 114.
        pushClick(speaking.left + speaking.width / 2, speaking.top + speaking.height / 2);
    });
    host->run(runtime);
    // The last sound has no later click to collect it, so it is picked up here.
    noteDelay();
    // The callback refers to `heardAt`, which is destroyed before the host, so it is taken off
    // while both still exist.
    host->watchSound(nullptr);
    // `percentile` needs at least one value, so a run without sound takes its own branch.
    if (delays.empty()) {
        std::printf("click to sound: nothing was heard (%s)\n", host->describe().c_str());
    } else {
        std::printf(
            "click to sound (the first sound-carrying fill after a click, %zu clicks): median %.1f ms, "
            "max %.1f ms\n",
            delays.size(), percentile(delays, 0.5), percentile(delays, 1.0));
    }

    // Measured between two ticks of the screen's timer, inside the main loop, after it has settled.
    std::vector<std::pair<double, std::chrono::steady_clock::time_point>> marks;
    // A fresh screen has its timer stopped and its tick count at zero, with nothing left over from
    // the clicks.
    Runtime still(host->clock(), host->audio(), host->pictures(), folder);
    auto& quiet = static_cast<bench::BenchScreen&>(still.add(std::make_unique<bench::BenchScreen>()));
    still.showScreen("bench");
    quiet.idle(5, [&] { marks.emplace_back(cpuMillis(), std::chrono::steady_clock::now()); });
    host->run(still);
    // `at` throws if the loop ended before both marks were made, so no figure is computed from
    // half a run.
    double wall = Millis(marks.at(1).second - marks.at(0).second).count();
    // CPU time over elapsed time: 5 ms of work in 5000 ms is 0.1 %, just within the target.
    double idle = (marks.at(1).first - marks.at(0).first) / wall * 100.0;
    std::printf("idle screen over %.1f s: %.3f %% of a core (target at most 0.1 %%)", wall / 1000.0, idle);
    verdict(idle <= 0.1);

    double peak = peakMegabytes();
    std::printf("peak resident memory: %.1f MB (target under 120 MB)", peak);
    verdict(peak < 120);
    std::filesystem::remove_all(folder);
    return 0;
}

// zarnavel_bench: how fast the desktop host starts, draws and idles, and how much memory it takes.
// It needs a display; without one, run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1024x768x24" env SDL_AUDIODRIVER=dummy build/release/bench/zarnavel_bench
#include "app/all_screens.h"
#include "bench/bench_screen.h"
#include "common/asset_path.h"
#include "host/sdl/desktop_host.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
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
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Field 22, counted after the parenthesised command name.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int k = 3; k <= 22; ++k)
        fields >> field;
    double started = std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6 - started;
}

double cpuMillis() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

template <class F> double timed(F&& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return Millis(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, double p) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

void verdict(bool met) {
    std::printf("  %s\n", met ? "ok" : "OVER TARGET");
}

} // namespace

int main() {
    auto host = sdl::DesktopHost::open({});
    if (!host) return 1;

    // Start-up as the program does it, without the display-mode library (a benchmark leaves the mode alone).
    std::string appFolder = (std::filesystem::path(programFolder()).parent_path() / "app").string();
    std::string firstScreen;
    double firstFrame = 0;
    {
        Runtime runtime(host->clock(), host->audio(), host->pictures(), appFolder);
        registerAllScreens(runtime);
        firstScreen = runtime.find(kFirstScreen) ? kFirstScreen : "bench";
        if (firstScreen == "bench") runtime.add(std::make_unique<bench::BenchScreen>());
        runtime.showScreen(firstScreen);
        host->draw(runtime);
        firstFrame = sinceProcessStart();
    }
    std::printf("zarnavel benchmark (%s)\n", host->describe().c_str());
    std::printf("process start to first frame: %.0f ms (screen %s; target under 300 ms)", firstFrame,
                firstScreen.c_str());
    verdict(firstFrame < 300);

    std::string folder =
        (std::filesystem::temp_directory_path() / ("zarnavel-bench-" + std::to_string(getpid()))).string();
    bench::writePictureFiles(folder);
    Runtime runtime(host->clock(), host->audio(), host->pictures(), folder);
    auto& screen = static_cast<bench::BenchScreen&>(runtime.add(std::make_unique<bench::BenchScreen>()));
    double loading = timed([&] { runtime.showScreen("bench"); });
    double cold = timed([&] { host->draw(runtime); });
    std::printf("heavy screen (%d pictures, %d labels): load %.1f ms, first frame %.1f ms\n",
                bench::BenchScreen::kPictures, bench::BenchScreen::kLabels, loading, cold);

    std::vector<double> frames;
    for (int step = 0; step < 400; ++step) {
        screen.change(step);
        frames.push_back(timed([&] { host->draw(runtime); }));
    }
    double mean = std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
    double p95 = percentile(frames, 0.95);
    std::printf("heavy frame (a caption and a place change each frame): mean %.2f ms, median %.2f ms, "
                "95th percentile %.2f ms, max %.2f ms (target under 8 ms)",
                mean, percentile(frames, 0.5), p95, percentile(frames, 1.0));
    verdict(p95 < 8);

    // Measured between two ticks of the screen's timer, inside the main loop, after it has settled.
    std::vector<std::pair<double, std::chrono::steady_clock::time_point>> marks;
    screen.idle(5, [&] { marks.emplace_back(cpuMillis(), std::chrono::steady_clock::now()); });
    host->run(runtime);
    double wall = Millis(marks.at(1).second - marks.at(0).second).count();
    double idle = (marks.at(1).first - marks.at(0).first) / wall * 100.0;
    std::printf("idle screen over %.1f s: %.3f %% of a core (target under 1 %%)", wall / 1000.0, idle);
    verdict(idle < 1.0);

    double peak = peakMegabytes();
    std::printf("peak resident memory: %.1f MB (target under 120 MB)", peak);
    verdict(peak < 120);
    std::filesystem::remove_all(folder);
    return 0;
}

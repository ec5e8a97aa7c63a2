#include "app/course.h"

#include "app/all_screens.h"
#include "common/asset_path.h"
#include "display_mode/binding.h"
#include "display_mode/mode_keeper.h"
#include "host/sdl/desktop_host.h"
#include "host/sdl/stop_signals.h"

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace zarnavel {

int runCourse(const Options& options) {
    auto host = sdl::DesktopHost::open({.windowed = options.windowed});
    if (!host) return 1;
    std::string folder = programFolder();
    Runtime runtime(host->clock(), host->audio(), host->pictures(), folder);
    TarvexBinding library(folder);
    ModeKeeper displayModes(library);
    // A development window leaves the developer's display as it is.
    if (!options.windowed) runtime.setDisplayModes(&displayModes);
    registerAllScreens(runtime);
    if (!runtime.find(kFirstScreen)) {
        std::fprintf(stderr,
                     "zarnavel: this build has no start-up screen (%s), so there is nothing to show\n",
                     kFirstScreen);
        return 1;
    }
    // Every way out ends at once: no handler, tick or sound after this.
    auto end = [&host] {
        host->stopSound();
        std::cout.flush();
        std::fflush(nullptr);
    };
    runtime.onEnd([&end] {
        end();
        _exit(0);
    });
    runtime.seedFromClock();
    runtime.showScreen(kFirstScreen);
    if (std::optional<sdl::StopRequest> stop = host->run(runtime)) {
        // Asked to stop from outside: the course's own quit, without its goodbye.
        displayModes.restore();
        end();
        if (stop->signal != 0) sdl::StopSignals::endAs(stop->signal);
        _exit(0);
    }
    return 0;
}

} // namespace zarnavel

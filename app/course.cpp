#include "app/course.h"

#include "app/all_screens.h"
#include "common/asset_path.h"
#include "display_mode/binding.h"
#include "host/sdl/desktop_host.h"

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace zarnavel {

int runCourse(const Options& options) {
    auto host = sdl::DesktopHost::open({.windowed = options.windowed});
    if (!host) return 1;
    std::string folder = programFolder();
    Runtime runtime(host->clock(), host->audio(), host->pictures(), folder);
    TarvexBinding displayModes(folder);
    // A development window leaves the developer's display as it is.
    if (!options.windowed) runtime.setDisplayModes(&displayModes);
    registerAllScreens(runtime);
    if (!runtime.find(kFirstScreen)) {
        std::fprintf(stderr,
                     "zarnavel: this build has no start-up screen (%s), so there is nothing to show\n",
                     kFirstScreen);
        return 1;
    }
    // The course ends at once: no handler, tick or sound after this.
    runtime.onEnd([&host] {
        host->stopSound();
        std::cout.flush();
        std::fflush(nullptr);
        _exit(0);
    });
    runtime.seedFromClock();
    runtime.showScreen(kFirstScreen);
    host->run(runtime);
    return 0;
}

} // namespace zarnavel

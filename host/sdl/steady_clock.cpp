/*
 * Reads the monotonic clock for elapsed time and the system clock for the local time of day.
 */
#include "host/sdl/steady_clock.h"

#include <ctime>

namespace zarnavel::sdl {

int64_t SteadyClock::now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - start_).count();
}

int64_t SteadyClock::timeOfDay() {
    using namespace std::chrono;
    auto wall = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(wall);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Taken from the same reading as the seconds, so both agree: 01:02:03.004 gives 3723004.
    int64_t millis = duration_cast<milliseconds>(wall.time_since_epoch()).count() % 1000;
    return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * int64_t{1000} + millis;
}

} // namespace zarnavel::sdl

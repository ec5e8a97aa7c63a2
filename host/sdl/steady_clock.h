// The desktop's time: a monotonic clock for the timers, the local time of day for the random reseed.
#pragma once

#include "common/host.h"

#include <chrono>

namespace zarnavel::sdl {

class SteadyClock final : public Clock {
  public:
    /// Milliseconds since the clock was made; never goes back.
    int64_t now() override;
    /// Milliseconds since local midnight.
    int64_t timeOfDay() override;

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace zarnavel::sdl

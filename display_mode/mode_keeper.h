// The display-mode calls as the course makes them, with a note of the mode found before the switch, so
// that a way out the course knows nothing of (a stop signal, the window's close request) gives it back too.
#pragma once

#include "common/display_mode_calls.h"

#include <optional>

namespace zarnavel {

class ModeKeeper final : public DisplayModeCalls {
  public:
    explicit ModeKeeper(DisplayModeCalls& calls) : calls_(calls) {}

    int32_t enumDisplay(int32_t& width, int32_t& height, int32_t& bitsPerPixel,
                        int32_t& refreshRate) override;
    int32_t getDisplay(int32_t& width, int32_t& height, int32_t& bitsPerPixel, int32_t& refreshRate) override;
    int32_t setDisplay(int32_t& width, int32_t& height, int32_t& bitsPerPixel, int32_t& refreshRate) override;

    /// Sets the mode the first successful read found, when a switch has been made since; as the course's
    /// own end does with its saved mode. Nothing otherwise: with no mode read, the course's end could give
    /// none back either.
    void restore();

  private:
    DisplayModeCalls& calls_;
    std::optional<DisplayMode> found_;
    bool switched_ = false;
};

} // namespace zarnavel

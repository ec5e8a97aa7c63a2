// The three display-mode calls that the start-up screen makes, as the frame sees them.
#pragma once

#include <cstdint>

namespace zarnavel {

/// Width, height, bits per pixel and refresh rate, in that order.
struct DisplayMode {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 0;
    int32_t refreshRate = 0;
    friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

/// The display-mode library as the program binds it; each call returns 1 or 0.
class DisplayModeCalls {
  public:
    virtual ~DisplayModeCalls() = default;
    virtual int32_t enumDisplay(int32_t& width, int32_t& height, int32_t& bitsPerPixel,
                                int32_t& refreshRate) = 0;
    virtual int32_t getDisplay(int32_t& width, int32_t& height, int32_t& bitsPerPixel,
                               int32_t& refreshRate) = 0;
    virtual int32_t setDisplay(int32_t& width, int32_t& height, int32_t& bitsPerPixel,
                               int32_t& refreshRate) = 0;
};

} // namespace zarnavel

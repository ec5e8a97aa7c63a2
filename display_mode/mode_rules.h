// The rules of the three exports, written once over a ModeSource. Each returns 1 or 0.
#pragma once

#include "display_mode/mode_source.h"

#include <cstdint>

namespace zarnavel::tarvex {

/// Writes the mode in use and returns 1; returns 0 and writes nothing when it cannot be read or its rate is
/// below 10 Hz.
int32_t getDisplay(ModeSource& source, int32_t& width, int32_t& height, int32_t& bitsPerPixel,
                   int32_t& refreshRate);

/// Walks the list from its first mode and switches to the first one that equals all four values and that
/// the platform accepts (a refused one does not end the walk). 1 when switched, 0 when the display is
/// unchanged.
int32_t setDisplay(ModeSource& source, int32_t width, int32_t height, int32_t bitsPerPixel,
                   int32_t refreshRate);

/// Writes the mode at `position` and moves the position on. Four zeros restart the list first. At the end of
/// the list, or at a mode whose rate is below 10 Hz, returns 0 and changes neither the values nor the
/// position.
int32_t enumDisplay(ModeSource& source, uint32_t& position, int32_t& width, int32_t& height,
                    int32_t& bitsPerPixel, int32_t& refreshRate);

} // namespace zarnavel::tarvex

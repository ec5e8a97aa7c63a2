// The Linux platform source: XRandR on the X display named by $DISPLAY.
#pragma once

#include "display_mode/mode_source.h"

#include <memory>

namespace zarnavel::tarvex {

/// Connects to $DISPLAY for the life of the returned source and reads the modes of the output in use (the
/// primary output, else the first connected one that drives a CRTC). Without an X display, without RandR 1.2
/// or without such an output, the list is empty and the current mode cannot be read.
std::unique_ptr<ModeSource> openXrandrSource();

} // namespace zarnavel::tarvex

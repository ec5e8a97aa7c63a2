// JPEG pictures decoded through libjpeg, after what the header claims has been checked.
#pragma once

#include "host/sdl/sdl_handles.h"

#include <cstdint>
#include <span>
#include <string>

namespace zarnavel::sdl {

/// The largest picture decoded: four times the window's area, and no side longer than 8192 pixels.
inline constexpr int64_t kMaxPicturePixels = int64_t{2048} * 2048;
inline constexpr int kMaxPictureSide = 8192;

/// The picture as an opaque ARGB8888 surface. Nothing, with the reason in `why`, for a file that is not a
/// JPEG libjpeg can decode, or whose header claims a larger picture than the limits. A file whose data is
/// damaged or cut short after a sound header is decoded as far as it goes.
SurfaceHandle decodeJpeg(std::span<const uint8_t> file, std::string& why);

} // namespace zarnavel::sdl

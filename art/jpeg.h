// JPEG files of pictures, through libjpeg.
#pragma once

#include "art/bitmap.h"

#include <optional>
#include <string>

namespace art {

/// Writes the bitmap, composited on white, as a baseline JPEG. False when the file cannot be written.
bool saveJpeg(const Bitmap& bitmap, const std::string& path, int quality = 88);

/// Reads a JPEG file into an opaque bitmap; nothing when the file is missing or not a JPEG.
std::optional<Bitmap> loadJpeg(const std::string& path);

} // namespace art

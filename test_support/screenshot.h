// Screenshots of an X server's root window: read through xwd, looked at pixel by pixel, kept as PNG files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarnavel::test_support {

/// The whole screen as 0xRRGGBB values.
struct Screenshot {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    /// How many pixels of the rectangle (as far as it lies on the screen) are within `tolerance` of `rgb` in
    /// every channel.
    int count(int left, int top, int w, int h, uint32_t rgb, int tolerance) const;
};

/// The root window through xwd; nothing when it cannot be read.
std::optional<Screenshot> screenshot(const std::string& display);
/// Pixels of an XWD file (32 bits per pixel, the form X servers give at depth 24).
std::optional<Screenshot> parseXwd(const std::string& data);

/// Writes the picture as a PNG file (uncompressed, so it needs no library); false when it cannot.
bool savePng(const Screenshot& shot, const std::string& path);

} // namespace zarnavel::test_support

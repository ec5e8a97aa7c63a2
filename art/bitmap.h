// Pixels and colours as the drawing library hands them out.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace art {

/// An sRGB colour.
struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// The course's colour values are written &H00BBGGRR: red in the low byte.
constexpr Rgb fromBgr(uint32_t colour) {
    return Rgb{static_cast<uint8_t>(colour & 0xff), static_cast<uint8_t>((colour >> 8) & 0xff),
               static_cast<uint8_t>((colour >> 16) & 0xff)};
}

/// Cairo ARGB32 pixels, premultiplied alpha, row-major, stride = width.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

/// Where a picture laid out at one size lies in a bitmap of another: the bitmap's size, the point at which
/// the picture's top-left corner falls, and how many bitmap pixels each of its pixels covers.
struct Placement {
    int width = 1, height = 1;
    double left = 0, top = 0, scaleX = 1, scaleY = 1;
    auto operator<=>(const Placement&) const = default;
};

} // namespace art

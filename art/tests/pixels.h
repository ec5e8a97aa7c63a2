// Reading bitmaps in tests: channels, ink and its extent.
#pragma once

#include "art/bitmap.h"

#include <cstdint>

namespace art::testing {

struct Pixel {
    int a, r, g, b;
};

inline Pixel at(const Bitmap& b, int x, int y) {
    uint32_t p = b.pixels[static_cast<size_t>(y) * b.width + x];
    return {int(p >> 24), int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
}

/// Ink: a pixel visibly different from opaque white (or, on a transparent bitmap, any covered pixel).
inline bool inked(const Bitmap& b, int x, int y) {
    Pixel p = at(b, x, y);
    return p.a > 40 && (p.r < 200 || p.g < 200 || p.b < 200);
}

struct Extent {
    int count = 0, left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    double centreX() const { return (left + right) / 2.0; }
};

inline Extent inkExtent(const Bitmap& b) {
    Extent e;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (inked(b, x, y)) {
                ++e.count;
                e.left = x < e.left ? x : e.left;
                e.right = x > e.right ? x : e.right;
                e.top = y < e.top ? y : e.top;
                e.bottom = y > e.bottom ? y : e.bottom;
            }
    return e;
}

} // namespace art::testing

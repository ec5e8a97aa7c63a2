// Reading bitmaps in tests: channels, ink and its extent.
#pragma once

#include "art/bitmap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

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

/// The ink of rows top to bottom inclusive (a row band).
inline Extent inkExtent(const Bitmap& b, int top, int bottom) {
    Extent e;
    for (int y = top; y <= bottom; ++y)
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

inline Extent inkExtent(const Bitmap& b) {
    return inkExtent(b, 0, b.height - 1);
}

/// The lines of text: bands of inked rows, each parted from the next by at least one empty row.
inline std::vector<Extent> inkLines(const Bitmap& b) {
    std::vector<Extent> lines;
    int top = -1;
    for (int y = 0; y <= b.height; ++y) {
        bool any = false;
        for (int x = 0; y < b.height && x < b.width && !any; ++x)
            any = inked(b, x, y);
        if (any && top < 0) top = y;
        if (!any && top >= 0) {
            lines.push_back(inkExtent(b, top, y - 1));
            top = -1;
        }
    }
    return lines;
}

/// The words of a line: runs of inked columns parted by at least `gap` empty columns.
inline int inkWords(const Bitmap& b, const Extent& line, int gap) {
    int words = 0, empty = gap;
    for (int x = line.left; x <= line.right; ++x) {
        bool any = false;
        for (int y = line.top; y <= line.bottom && !any; ++y)
            any = inked(b, x, y);
        if (any && empty >= gap) ++words;
        empty = any ? 0 : empty + 1;
    }
    return words;
}

} // namespace art::testing

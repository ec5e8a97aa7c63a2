// Reading bitmaps in tests: channels, ink and its extent.
#pragma once

#include "art/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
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

/// The colour words a child would use for a thing.
enum class Named { White, Grey, Black, Red, Pink, Orange, Brown, Yellow, Green, Blue, Purple };

/// The colour an English colour word names; nothing for another word ("orange" too: in the course's
/// sentences it is the fruit).
inline std::optional<Named> colourNamed(std::string_view word) {
    constexpr std::pair<std::string_view, Named> kWords[] = {
        {"white", Named::White}, {"grey", Named::Grey}, {"gray", Named::Grey},    {"black", Named::Black},
        {"red", Named::Red},     {"pink", Named::Pink}, {"brown", Named::Brown},  {"yellow", Named::Yellow},
        {"green", Named::Green}, {"blue", Named::Blue}, {"purple", Named::Purple}};
    for (auto [name, colour] : kWords)
        if (name == word) return colour;
    return std::nullopt;
}

/// What a child would call a pixel's colour, by its hue and lightness.
inline Named named(const Pixel& p) {
    double high = std::max({p.r, p.g, p.b}) / 255.0, low = std::min({p.r, p.g, p.b}) / 255.0;
    double chroma = high - low, l = (high + low) / 2;
    if (chroma < 0.12 || l < 0.12) return l >= 0.8 ? Named::White : l < 0.25 ? Named::Black : Named::Grey;
    double h = high == p.r / 255.0   ? std::fmod((p.g - p.b) / 255.0 / chroma + 6, 6)
               : high == p.g / 255.0 ? (p.b - p.r) / 255.0 / chroma + 2
                                     : (p.r - p.g) / 255.0 / chroma + 4;
    h *= 60;
    double s = chroma / (1 - std::abs(2 * l - 1));
    if (h >= 345 || h < 20)
        return l >= 0.72 ? Named::Pink : s < 0.45 || (l < 0.45 && s < 0.6) ? Named::Brown : Named::Red;
    if (h < 38) return l < 0.45 || (s < 0.45 && l < 0.65) ? Named::Brown : Named::Orange;
    if (h < 70) return Named::Yellow;
    if (h < 170) return Named::Green;
    if (h < 260) return Named::Blue;
    if (h < 285) return Named::Purple;
    return l >= 0.4 ? Named::Pink : Named::Purple;
}

/// The mean hue in degrees (-60 to 60, red at 0) of a thing's warm body: its red, orange and brown pixels,
/// without its leaves, rims and white. Nothing when it has none.
inline std::optional<double> warmHue(const Bitmap& b) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            Pixel p = at(b, x, y);
            Named n = named(p);
            if (n != Named::Red && n != Named::Orange && n != Named::Brown) continue;
            double high = std::max({p.r, p.g, p.b}), low = std::min({p.r, p.g, p.b});
            double h = 60.0 * (p.g - p.b) / (high - low); // red is the highest of a warm pixel
            if (high != p.r || h > 60 || h < -60) continue;
            sum += h;
            ++count;
        }
    if (count == 0) return std::nullopt;
    return sum / count;
}

/// How much of a thing drawn on white is `colour`. For white and black, the share of the box round its ink:
/// their parts cannot be told from the white picture (a white thing shows by its rim or shading). For any
/// other colour, the share of its coloured pixels: its greys and blacks (tyres, outlines, eyes) are details.
inline double colourShare(const Bitmap& b, Named colour) {
    Extent box = inkExtent(b);
    bool boxed = colour == Named::White || colour == Named::Black;
    int left = boxed ? box.left : 0, right = boxed ? box.right : b.width - 1;
    int top = boxed ? box.top : 0, bottom = boxed ? box.bottom : b.height - 1;
    int total = 0, of = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            Named n = named(at(b, x, y));
            if (!boxed && (n == Named::White || n == Named::Grey || n == Named::Black)) continue;
            ++total;
            of += n == colour;
        }
    return total == 0 ? 0 : static_cast<double>(of) / total;
}

/// Whether a child would call the thing `colour`: by colourShare, three quarters of the box round a white
/// thing, most of a black one's, and for another colour nearly half of its coloured pixels (a carrot's green
/// leaves take almost as many as its root).
inline bool readsAs(const Bitmap& b, Named colour) {
    double least = colour == Named::White ? 0.75 : colour == Named::Black ? 0.6 : 0.45;
    return colourShare(b, colour) >= least;
}

} // namespace art::testing

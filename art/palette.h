// The library's own colours and the tints derived from a course colour.
#pragma once

#include "art/bitmap.h"

namespace art::palette {

inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb ink{40, 40, 48};
inline constexpr Rgb shadow{170, 170, 170};
inline constexpr Rgb blue{30, 110, 225};
inline constexpr Rgb red{228, 50, 50};
inline constexpr Rgb green{40, 170, 70};
inline constexpr Rgb yellow{255, 200, 30};
inline constexpr Rgb orange{255, 140, 30};
inline constexpr Rgb skin{255, 218, 185};
/// Handwriting paper's lines: blue, the base line red, as a child's English exercise book rules them.
inline constexpr Rgb guideLine{150, 165, 215};
inline constexpr Rgb guideBaseLine{240, 140, 150};

/// Towards black by `amount` (0 to 1).
constexpr Rgb darker(Rgb c, double amount) {
    auto f = [amount](uint8_t v) { return static_cast<uint8_t>(v * (1.0 - amount)); };
    return Rgb{f(c.r), f(c.g), f(c.b)};
}

/// Towards white by `amount` (0 to 1).
constexpr Rgb lighter(Rgb c, double amount) {
    auto f = [amount](uint8_t v) { return static_cast<uint8_t>(v + (255 - v) * amount); };
    return Rgb{f(c.r), f(c.g), f(c.b)};
}

} // namespace art::palette

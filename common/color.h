// Colours as the designs give them: &H00BBGGRR, or a scheme colour when the top bit is set.
#pragma once

#include <cstdint>

namespace zarnavel {

using Color = uint32_t;

inline constexpr Color kWhite = 0x00FFFFFF;
inline constexpr Color kBlack = 0x00000000;
inline constexpr Color kRed = 0x000000FF;
inline constexpr Color kBlue = 0x00FF0000;
inline constexpr Color kGreen = 0x0000C000;
inline constexpr Color kCyan = 0x00FFFF00;

// The five scheme colours the designs use.
inline constexpr Color kWindowBackground = 0x80000005;
inline constexpr Color kWindowText = 0x80000008;
inline constexpr Color kCaptionText = 0x80000009;
inline constexpr Color kHighlightText = 0x8000000E;
inline constexpr Color kButtonText = 0x80000012;

/// The colour as drawn: scheme colours resolve to the standard scheme; unknown scheme entries to black.
constexpr Color resolveColor(Color color) {
    if ((color & 0x80000000u) == 0) return color & 0x00FFFFFFu;
    switch (color) {
    case kWindowBackground:
    case kCaptionText:
    case kHighlightText:
        return kWhite;
    default:
        return kBlack;
    }
}

constexpr uint8_t redOf(Color c) {
    return resolveColor(c) & 0xFF;
}
constexpr uint8_t greenOf(Color c) {
    return (resolveColor(c) >> 8) & 0xFF;
}
constexpr uint8_t blueOf(Color c) {
    return (resolveColor(c) >> 16) & 0xFF;
}

} // namespace zarnavel

// A whole screen as one picture: its window colour and its layers, drawn as the desktop host draws a window,
// so that a picture of a screen is what a child sees of it.
#pragma once

#include "art/bitmap.h"
#include "art/key_format.h"
#include "art/label.h"

#include <string>
#include <string_view>

namespace art {

inline constexpr int kScreenWidth = 1024, kScreenHeight = 768;

/// A layer's place on the screen, in screen pixels.
struct Place {
    int left = 0, top = 0, width = 0, height = 0;
};

/// Builds a `screen` key layer by layer, the bottom one first. The screen is scaled, keeping its proportions,
/// into the middle of the picture, on `margin`; each layer is laid out at its size on the screen and drawn at
/// its size in the picture, so that its lettering is drawn at the size it is read there.
class ScreenKey {
  public:
    ScreenKey(Rgb window, Rgb margin);
    /// A picture drawn by code at the size of its place; its transparent parts show what lies under it.
    ScreenKey& picture(const Place& place, std::string_view key);
    /// A picture file: `key` as the pack saves it (width by height, on white) stretched to its place.
    ScreenKey& file(const Place& place, std::string_view key, int width, int height);
    ScreenKey& label(const Place& place, const LabelStyle& style);
    ScreenKey& fill(const Place& place, Rgb colour);
    /// A one-pixel black frame along the inside of the place.
    ScreenKey& outline(const Place& place);
    std::string str() const { return key_.str(); }

  private:
    ScreenKey& layer(const detail::KeyWriter& layer);
    detail::KeyWriter key_;
};

} // namespace art

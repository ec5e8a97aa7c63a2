// Label captions as the screens show them; shared with the desktop host.
#pragma once

#include "art/bitmap.h"

#include <string>

namespace art {

struct LabelStyle {
    std::string caption;
    double points = 9; ///< at 96 dpi: a point is 4/3 of a pixel
    bool bold = false, italic = false, underline = false;
    Rgb fore{0, 0, 0};
    Rgb back{255, 255, 255};
    bool opaque = true; ///< false: alpha 0 wherever no glyph is drawn
    enum class Align { Left, Center, Right } align = Align::Left;
    bool border = false; ///< a one-pixel black frame
};

/// The label at width by height: the caption from the top, wrapped inside the width (English between
/// words, Japanese between characters), clipped to the label, a backslash drawn as the yen sign.
Bitmap renderLabel(const LabelStyle& style, int width, int height);

} // namespace art

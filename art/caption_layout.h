// A label's caption broken into lines and measured against its box, at one size.
#pragma once

#include "art/label.h"

#include <pango/pangocairo.h>
#include <string_view>

namespace art::detail {

struct CaptionLayout {
    PangoLayout* layout; ///< the thread's engine layout, ready to show at the box's top-left
    bool fits;           ///< every line inside the box, no word split but one wider than the box
};

/// The engine's layout of `text` in the caption's font (face, size, bold, italic, underline), unwrapped.
PangoLayout* styledLayout(const LabelStyle& style, std::string_view text, double pixels);

/// Lays the caption out at `pixels` in a box of `width` by `height` (the label inside its border).
/// English breaks between words and Japanese between characters (never before a small kana or a
/// closing mark); a word wider than the box is split, and only such a word. Spaces count as stored,
/// except that those at the end of a line hang: they push the next word down and are dropped where
/// they would pass the box's right edge. The layout stays valid until the engine's next text.
CaptionLayout layOutCaption(const LabelStyle& style, double pixels, int width, int height);

} // namespace art::detail

// A label's caption broken into lines and measured against its box, at one size.
#pragma once

#include "art/label.h"

#include <pango/pangocairo.h>
#include <span>
#include <string_view>
#include <vector>

namespace art::detail {

struct CaptionLayout {
    PangoLayout* layout; ///< the thread's engine layout, ready to show at the box's top-left
    bool fits;           ///< every line inside the box, no word split but one wider than the box
    /// Where a run of spaces pushed the next word onto a new line (a single space would have left it on
    /// the line): the character that starts that line. Left empty where the caption does not fit and the
    /// box could not hold that many lines at this size anyway.
    std::vector<int> pushedBreaks;
};

/// The engine's layout of `text` in the caption's font (face, size, bold, italic, underline), unwrapped.
PangoLayout* styledLayout(const LabelStyle& style, std::string_view text, double pixels);

/// Lays the caption out at `pixels` in a box of `width` by `height` (the label inside its border).
/// English breaks between words and Japanese between characters (never before a small kana or a
/// closing mark); a word wider than the box is split, and only such a word. Spaces count as stored,
/// except that those at the end of a line hang: they push the next word down and are dropped where
/// they would pass the box's right edge. A line also ends before each of `breaks` (characters, as in
/// `pushedBreaks`). With `inkHeight` the box's height need hold only the lines' ink, not their whole
/// height. The layout stays valid until the engine's next text.
CaptionLayout layOutCaption(const LabelStyle& style, double pixels, int width, int height,
                            std::span<const int> breaks = {}, bool inkHeight = false);

} // namespace art::detail

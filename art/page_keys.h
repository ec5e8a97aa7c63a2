// Key builders of the explanation books: a page of text, each line placed at its own point.
#pragma once

#include "art/bitmap.h"

#include <string>
#include <vector>

namespace art {

/// One line of a page. Its point is the left end of the line's vertical middle, in page pixels; a line too
/// long for the room right of its point is drawn smaller.
struct PageLine {
    int x = 0, y = 0;
    std::string text;
    int pixels = 28; ///< the height of the lettering
    Rgb colour{40, 40, 48};
    bool bold = false;
};

/// A book's page of `width` by `height` pixels: the lines on pale paper within a thin rounded frame. Drawn at
/// another size, the whole page is scaled.
std::string bookPage(int width, int height, const std::vector<PageLine>& lines);

} // namespace art

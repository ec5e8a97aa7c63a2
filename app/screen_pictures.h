// Pictures of the course's own screens, made from the screens themselves: what the desktop host would
// draw of a window, as one art key. A change to a screen's look, or to a picture it shows, changes its key.
#pragma once

#include "art/bitmap.h"
#include "assets/catalogue.h"
#include "common/window.h"

#include <string>

namespace zarnavel {

/// The window as the desktop host draws it (window colour, background, then the visible controls from the
/// bottom up), as a `screen` key that scales it into its picture on `margin`. Its picture files are drawn
/// from their catalogue entries; one the catalogue lacks throws std::out_of_range.
std::string windowPicture(const Window& window, const assets::Catalogue& files, art::Rgb margin);

} // namespace zarnavel

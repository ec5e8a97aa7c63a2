// Key builders of the drawing pads: the letter templates to trace and the eraser.
#pragma once

#include <string>
#include <string_view>

namespace art {

/// A letter to trace: its thick light-cyan outline, hollow and large, on a white full-screen template. The
/// letter keeps clear of the pads' side buttons (the outer seventh of each side) and their swatch row (the
/// bottom tenth).
std::string letterTemplate(std::string_view letter);
/// A block eraser in its paper sleeve.
std::string eraser();

} // namespace art

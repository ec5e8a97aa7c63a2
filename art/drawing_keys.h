// Key builders of the drawing pads: the letter templates to trace and the eraser.
#pragma once

#include "art/keys.h"

#include <string>
#include <string_view>

namespace art {

/// A letter to trace: its thick light-cyan outline, hollow and large, on a white full-screen template. The
/// letter keeps clear of the pads' side buttons (the outer seventh of each side) and their swatch row (the
/// bottom tenth). On lined paper, the four lines run across the pad behind it.
std::string letterTemplate(std::string_view letter, Paper paper = Paper::Plain);
/// A block eraser in its paper sleeve.
std::string eraser();

} // namespace art

// A cast member among things: the figure in a square of its own, over an arrangement of emoji, shapes and
// Japanese words (art::arrangement), for pictures in which a character shows something about itself.
#pragma once

#include "art/keys.h"

#include <string>
#include <string_view>

namespace art {

/// Where the figure stands, in the arrangement's 100-unit square: its centre and its side.
struct Spot {
    double x = 50, y = 50, side = 60;
};

/// Cast member n (1 to 5) at `spot`, drawn over the arrangement `parts`. The figure's square is white, so
/// the parts are best kept on white around it.
std::string castAmong(int n, Mood mood, Spot spot, std::string_view parts);

} // namespace art

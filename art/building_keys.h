// The prompt pictures of the sentence builders: scenes made of the cast, colour-emoji things and calendar
// days.
#pragma once

#include "art/bitmap.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace art {

/// One figure of a scene.
struct Figure {
    enum class Kind { Character, Things, Day };
    Kind kind = Kind::Things;
    int number = 1;         ///< the character (1 to 5), or how many things
    std::string_view glyph; ///< the emoji of the things, or the day's Japanese letter
    Rgb colour{};           ///< the day's colour
};

/// Cast member n (1 to 5), as `character` draws them.
Figure castFigure(int n);
/// `count` of one colour-emoji thing, laid out in a little grid.
Figure things(std::string_view emoji, int count = 1);
/// A calendar leaf with a Japanese day letter ("土", "日") in `colour`.
Figure calendarDay(std::string_view letter, Rgb colour);

/// Figures side by side (three or four in two rows) on white, without any written English.
std::string scene(std::initializer_list<Figure> figures);

} // namespace art

/*
 * Builds scene figures with their numbers clamped into range, then writes them in order into one
 * key.
 */
#include "art/building_keys.h"

#include "art/key_format.h"

#include <algorithm>

namespace art {

using detail::KeyWriter;

Figure castFigure(int n) {
    return {.kind = Figure::Kind::Character, .number = std::clamp(n, 1, 5)};
}

Figure things(std::string_view emoji, int count) {
    return {.kind = Figure::Kind::Things, .number = std::clamp(count, 1, 12), .glyph = emoji};
}

Figure calendarDay(std::string_view letter, Rgb colour) {
    return {.kind = Figure::Kind::Day, .glyph = letter, .colour = colour};
}

std::string scene(std::initializer_list<Figure> figures) {
    // Indexed by Figure::Kind, so the order must follow the enumerators.
    static constexpr const char* kinds[] = {"cast", "things", "day"};
    KeyWriter key("scene");
    // Each figure adds four fields, including those its kind leaves at their defaults.
    for (const Figure& f : figures)
        key.add(std::string_view(kinds[static_cast<int>(f.kind)])).add(f.number).add(f.glyph).add(f.colour);
    return key.str();
}

} // namespace art

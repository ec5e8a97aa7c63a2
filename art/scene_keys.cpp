#include "art/scene_keys.h"

#include "art/key_format.h"

#include <algorithm>

namespace art {

// A figure's field is "kind;argument;argument", led by "small;" or "far;" for its size, "turned;" for its
// way and "#rrggbb;" for its colour; emoji carry no ';'. An arrangement's parts, which do, are the rest of
// its field, and an owner's field ends with its own scene.

Figure cast(int n, Mood mood) {
    return {"cast;" + std::to_string(std::clamp(n, 1, kHiroshi)) + ";" + std::string(moodName(mood))};
}

Figure emoji(std::string_view glyph, int count) {
    return {"emoji;" + std::string(glyph) + ";" + std::to_string(std::clamp(count, 1, kMostCounted))};
}

Figure clock(int hour, int minute) {
    return {"clock;" + std::to_string(((hour % 12) + 12) % 12) + ";" +
            std::to_string(std::clamp(minute, 0, 59))};
}

Figure price(int yen) {
    return {"price;" + std::to_string(std::clamp(yen, 0, 99999))};
}

Figure small(Figure figure) {
    return {"small;" + figure.field};
}

Figure far(Figure figure) {
    return {"far;" + figure.field};
}

Figure turned(Figure figure) {
    return {"turned;" + figure.field};
}

Figure arranged(std::string_view parts) {
    return {"arrangement;" + std::string(parts)};
}

Figure coloured(Figure figure, Rgb colour) {
    return {detail::hashColour(colour) + ";" + figure.field};
}

Figure walker() {
    return turned(emoji("🚶")); // the glyph walks to the left
}

Figure owner(std::initializer_list<Figure> figures, Owns owns) {
    // The rest of the field is the owner's own scene.
    std::string_view way = owns == Owns::Left ? "" : owns == Owns::Right ? "right;" : "both;";
    return {"owner;" + std::string(way) + scene(figures)};
}

namespace {

void addFigures(detail::KeyWriter& key, std::initializer_list<Figure> figures) {
    for (const Figure& f : figures)
        key.add(f.field);
}

} // namespace

std::string scene(std::initializer_list<Figure> figures) {
    detail::KeyWriter key("scene");
    addFigures(key, figures);
    return key.str();
}

std::string scene(std::initializer_list<Figure> first, std::initializer_list<Figure> second) {
    detail::KeyWriter key("scene");
    addFigures(key, first);
    key.add("row"); // where the second line begins
    addFigures(key, second);
    return key.str();
}

} // namespace art

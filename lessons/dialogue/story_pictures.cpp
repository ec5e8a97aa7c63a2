#include "lessons/dialogue/story_pictures.h"

#include "art/arrangement_keys.h"
#include "lessons/picture/day_words.h"
#include "lessons/sentences/picture_marks.h"

#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

namespace zarnavel::story {
namespace {

// A square unit as a key writes it: to a tenth, without trailing zeros.
std::string unit(double value) {
    std::array<char, 32> text{};
    auto end = std::to_chars(text.data(), text.data() + text.size(), std::round(value * 10) / 10).ptr;
    return {text.data(), end};
}

} // namespace

std::string mailsBagParts(double x, double y, double scale) {
    return "ring " + unit(x) + " " + unit(y - 16 * scale) + " " + unit(17 * scale) + " #1e8a3c;box " +
           unit(x - 32 * scale) + " " + unit(y - 16 * scale) + " " + unit(64 * scale) + " " +
           unit(46 * scale) + " #3cc860 " + unit(8 * scale);
}

namespace {

// A town's picture with its name in kana under it.
std::string namedPlaceParts(std::string_view glyph, std::string_view name, double x, double y, double side) {
    double picture = side * 0.78, lettering = side * 0.24;
    return std::string(glyph) + " " + unit(x) + " " + unit(y - side / 2 + picture / 2) + " " + unit(picture) +
           ";text " + std::string(name) + " " + unit(x) + " " + unit(y + side / 2 - lettering / 2) + " " +
           unit(lettering) + " #3050c0";
}

} // namespace

std::string chicagoParts(double x, double y, double side) {
    return namedPlaceParts("🏙️", "シカゴ", x, y, side);
}

std::string cairnsTownParts(double x, double y, double side) {
    return namedPlaceParts("🏖️", "ケアンズ", x, y, side);
}

std::string hanasOldSistersBag() {
    using namespace marks;
    return scene({emoji("👜"), whose({oldSister()}), small(whose({cast(Hana)}))});
}

std::string hanasFatherTheEnglishTeacher() {
    using namespace marks;
    // The chalk's scribbles are no letters: the board says "teacher", the flag pinned on it "English".
    const art::Figure atTheBoard = art::arranged(
        "box 4 6 92 60 #2f6b3a 3;line 12 18 34 18 #e8f0e8 2;line 12 28 28 28 #e8f0e8 2;🇬🇧 78 22 22;"
        "👨 46 58 70 moustache;📕 80 84 30");
    return scene({atTheBoard, whose({cast(Hana)})});
}

std::string cairnsParts() {
    return "sky #d8f0ff;⛰️ 12 52 28 #4a9a4a;⛰️ 30 44 40 #4a9a4a;⛰️ 50 50 32 #4a9a4a;"
           "⛰️ 70 42 42 #4a9a4a;⛰️ 90 50 30 #4a9a4a;ground #3c8ce6 68;🌊 24 82 24;🌊 72 84 24";
}

// Candles in one row along the cream, each a stick with a flame, so that they can be counted one by one.
std::string birthdayCakeParts(int candles, double x, double y, double scale) {
    static constexpr const char* kCandleColours[] = {"#5ab4ff", "#ff7ab0", "#8fd65a"};
    // Drawn in the square's units round its centre, then moved to (x, y) at the scale.
    std::string parts;
    auto part = [&](std::string_view kind, double u, double v, std::initializer_list<double> sizes,
                    std::string_view colour) {
        parts += std::string(parts.empty() ? "" : ";") + std::string(kind) + " " +
                 unit(x + (u - 50) * scale) + " " + unit(y + (v - 50) * scale);
        for (double s : sizes)
            parts += " " + unit(s * scale);
        parts += " " + std::string(colour);
    };
    auto box = [&](double u, double v, double w, double h, std::string_view colour, double r) {
        part("box", u, v, {w, h}, colour);
        parts += " " + unit(r * scale);
    };
    box(6, 86, 88, 6, "#c8ccd8", 3);
    box(12, 50, 76, 38, "#f6d29a", 8);
    box(12, 68, 76, 6, "#ff9ab8", 2);
    box(10, 44, 80, 14, "#fff1dc", 7);
    for (double u : {22, 36, 50, 64, 78})
        part("dot", u, 80, {3}, "#e8343c");
    double first = 16, last = 84, step = candles > 1 ? (last - first) / (candles - 1) : 0;
    for (int k = 0; k < candles; ++k) {
        double u = candles > 1 ? first + step * k : 50;
        box(u - 1.8, 29, 3.6, 19, kCandleColours[k % 3], 1);
        part("dot", u, 26.5, {2.8}, "#ff9a1a");
        part("dot", u, 27.3, {1.3}, "#ffe45c");
    }
    return parts;
}

std::string birthdayCake(int candles) {
    return art::arrangement(birthdayCakeParts(candles, 50, 50));
}

std::string dayLeafParts(std::string_view day, double x, double y, double side) {
    for (const DayWord& d : kDayWords)
        if (d.word.english == day)
            return std::string(d.word.picture) + " " + unit(x) + " " + unit(y) + " " + unit(side);
    throw std::invalid_argument("no day " + std::string(day));
}

std::string youngSistersHamster(bool loved) {
    using namespace marks;
    // Her hamster on her far side from Hana, whose hamster it is not.
    std::string sister = "🐹 28 74 38;👧 68 58 42";
    if (loved) sister += ";❤️ 26 40 20;❤️ 42 26 14";
    return scene({art::arranged(sister), whose({cast(Hana)})});
}

} // namespace zarnavel::story

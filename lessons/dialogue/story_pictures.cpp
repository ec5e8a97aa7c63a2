#include "lessons/dialogue/story_pictures.h"

#include "art/arrangement_keys.h"

#include <array>
#include <charconv>
#include <cmath>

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

std::string chicagoParts(double x, double y, double side) {
    double city = side * 0.78, name = side * 0.24;
    return "🏙️ " + unit(x) + " " + unit(y - side / 2 + city / 2) + " " + unit(city) + ";text シカゴ " +
           unit(x) + " " + unit(y + side / 2 - name / 2) + " " + unit(name) + " #3050c0";
}

// Candles in one row along the cream, each a stick with a flame, so that they can be counted one by one.
std::string birthdayCake(int candles) {
    static constexpr const char* kCandleColours[] = {"#5ab4ff", "#ff7ab0", "#8fd65a"};
    std::string parts =
        "box 6 86 88 6 #c8ccd8 3;box 12 50 76 38 #f6d29a 8;box 12 68 76 6 #ff9ab8 2;"
        "box 10 44 80 14 #fff1dc 7;dot 22 80 3 #e8343c;dot 36 80 3 #e8343c;dot 50 80 3 #e8343c;"
        "dot 64 80 3 #e8343c;dot 78 80 3 #e8343c";
    double first = 16, last = 84, step = candles > 1 ? (last - first) / (candles - 1) : 0;
    for (int k = 0; k < candles; ++k) {
        double x = candles > 1 ? first + step * k : 50;
        parts += ";box " + unit(x - 1.8) + " 29 3.6 19 " + kCandleColours[k % 3] + " 1;dot " + unit(x) +
                 " 26.5 2.8 #ff9a1a;dot " + unit(x) + " 27.3 1.3 #ffe45c";
    }
    return art::arrangement(parts);
}

std::string youngSistersHamster(bool loved) {
    std::string parts = "cast 5 28 50 56;👧 70 58 30;🐹 74 84 26";
    if (loved) parts += ";❤️ 76 28 20;❤️ 90 42 12";
    return art::arrangement(parts);
}

} // namespace zarnavel::story

// The things of the conversations' stories that both a conversation and its quiz draw and that no single
// emoji shows: Mail's green bag, Daniel's Chicago, Lisa's Cairns, Hana's birthday cake, her young sister's
// hamster, her old sister's bag, her father the teacher and the days of the week. Drawn once here, they look
// the same wherever they appear.
#pragma once

#include <string>
#include <string_view>

namespace zarnavel::story {

/// Mail's green bag as arrangement parts: its body centred near (x, y); at scale 1 it fills the square.
std::string mailsBagParts(double x, double y, double scale = 1);

/// Chicago as arrangement parts: a city of tall buildings with its name in kana under it, `side` high,
/// centred on (x, y).
std::string chicagoParts(double x, double y, double side);

/// Lisa's home town Cairns, as Chicago is drawn: a beach with its name in kana under it.
std::string cairnsTownParts(double x, double y, double side);

/// Hana's birthday cake, with no candles of its own, carrying `candles` candles on its top; as arrangement
/// parts, the square it fills at scale 1 centred on (x, y).
std::string birthdayCakeParts(int candles, double x, double y, double scale = 1);
std::string birthdayCake(int candles);

/// Hana's young sister, a girl smaller than Hana, with Hana's arrow on her and her hamster beside her;
/// `loved` adds hearts over it: "she likes it very much".
std::string youngSistersHamster(bool loved = false);

/// Hana's old sister's bag: her arrow on the bag, and Hana's on her.
std::string hanasOldSistersBag();

/// Hana's father as the family pictures draw him, at work as an English teacher: before his chalkboard with
/// the English flag on it, a book in front, and Hana's arrow on him.
std::string hanasFatherTheEnglishTeacher();

/// Cairns as arrangement parts filling the square: many green mountains, with no snow in its summer, over
/// the sea.
std::string cairnsParts();

/// The days board's calendar leaf of a weekday ("Sunday") as arrangement parts, in a square of `side`
/// centred on (x, y): "on Sundays".
std::string dayLeafParts(std::string_view day, double x, double y, double side);

} // namespace zarnavel::story

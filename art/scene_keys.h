// Scenes: the picture of a sentence, its figures side by side (the cast, things, counts of things, a clock,
// a price tag)
// and no written word, so a child reads the sentence from what it shows.
#pragma once

#include "art/keys.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace art {

/// One figure of a scene, as its key field.
struct Figure {
    std::string field;
};

/// Cast member n (1 to 5: Mail, Bob, Lisa, Daniel, Hana, or kHiroshi) as `character` draws them.
Figure cast(int n, Mood mood = Mood::Closed);
/// The most things one count draws: thirty still reads as a grid of six by five at a picture's size.
inline constexpr int kMostCounted = 30;

/// A colour-emoji thing, `count` of it (1 to kMostCounted) in a small grid.
Figure emoji(std::string_view glyph, int count = 1);
/// A clock face showing hour:minute.
Figure clock(int hour, int minute);
/// A price tag lettered with the yen sign and the amount.
Figure price(int yen);
/// The figure drawn at two thirds of its size: a pointer or a thing beside the main ones.
Figure small(Figure figure);
/// The figure drawn small and high up: a thing over there.
Figure far(Figure figure);

/// The figure mirrored, facing the other way: a walker heading for the thing on its right.
Figure turned(Figure figure);

/// A few parts placed as art::arrangement places them, in the figure's square: what no single emoji
/// shows, such as a table with something on it or a pocket with something in it.
Figure arranged(std::string_view parts);

/// An emoji figure drawn in `colour`, its main colour moved there and its shading kept: a white cat.
Figure coloured(Figure figure, Rgb colour);

/// Someone walking to the figure on its right: "goes to". It carries the verb, so it stands full size, never
/// small beside the one who goes.
Figure walker();

/// Which neighbours an owner's arrows point at: the figure on its left, on its right, or both of them
/// ("my father and mother" with the owner between them).
enum class Owns { Left, Right, Both };

/// The figures drawn as one small scene, side by side, with a red arrow from them to the figure they own, as
/// the pronoun board draws an owner: whose that one is.
Figure owner(std::initializer_list<Figure> figures, Owns owns = Owns::Left);

/// The figures in one row, left to right, centred in the picture.
std::string scene(std::initializer_list<Figure> figures);
/// The figures in two rows, the second below the first, read as one row that goes on in the second line:
/// for a sentence with more to show than one row holds at a button's size.
std::string scene(std::initializer_list<Figure> first, std::initializer_list<Figure> second);

/// Where a scene drawn at width by height pixels puts one of its figures: the square it draws in, or for an
/// owner the rectangle of its own figures, which stand in it in turn.
struct FigurePlace {
    double left = 0, top = 0, width = 0, height = 0;
    std::vector<FigurePlace> owners;
};
/// The places of a scene's figures, left to right.
std::vector<FigurePlace> sceneLayout(std::string_view key, double width, double height);

} // namespace art

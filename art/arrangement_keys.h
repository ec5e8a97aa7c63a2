// Arrangements: small pictures put together from colour-emoji and plain shapes placed where their numbers
// say, for the words that no single emoji shows (an action, a place, a pronoun, a phrase).
#pragma once

#include <string>
#include <string_view>

namespace art {

/// An arrangement in a 100 by 100 square centred in the picture (a wider picture shows more sky and ground at
/// the sides). `parts` are drawn in order, separated by ';', each a list of words separated by spaces;
/// numbers are square units from the top left, colours #rrggbb:
///   sky C                      the whole picture in C
///   ground C Y                 C from height Y down, the whole width
///   box X Y W H C [R]          a rectangle with corners of radius R (default 3), a darker rim
///   dot X Y R C                a filled circle
///   ring X Y R C [W]           a circle's outline W wide (default 2.5), to single something out
///   line X1 Y1 X2 Y2 C [W]     a line W wide (default 2)
///   arrow X1 Y1 X2 Y2 C        a thick arrow pointing at (X2, Y2)
///   text T X Y S C             the characters T (Japanese; English only where the word itself is the
///                              picture, as the be-forms' tiles), S high, centred on (X, Y)
///   cast N X Y S [M]           the cast's figure N (as art::character) in mood M (default closed), in a
///                              white square of side S centred on (X, Y)
///   uniform boy|girl X Y S     a pupil of junior high or high school in the square of side S centred on
///                              (X, Y): the boy's face over a black high-collared jacket with gold buttons,
///                              the girl's over a navy sailor suit with a red scarf
///   leaf T C [X Y S]           a calendar leaf with the characters T in C, filling the square or in a
///                              square of side S centred on (X, Y)
///   G [X Y S] [flip] [moustache] [C F..]
///                              any other first word is an emoji: S high, centred on (X, Y), mirrored with
///                              flip; without a place it fills the square; with moustache, a face (👨)
///                              with a moustache, a grown man; with C, in that colour: its main colour
///                              (or the colours near F..) moved to C, its shading kept, so a red car is
///                              drawn green
/// A part it cannot read is left out.
std::string arrangement(std::string_view parts);

} // namespace art

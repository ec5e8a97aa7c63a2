// Drawing a picture from its key.
#pragma once

#include "art/bitmap.h"

#include <string>
#include <string_view>
#include <vector>

namespace art {

/// Raised whenever a change to the drawing code changes what a key draws, so stored pictures are redrawn.
/// Label drawing counts too: the pictures of screens hold their labels.
inline constexpr int drawingVersion = 10;

/// Draws the picture that `key` describes at width by height pixels. An unknown key draws a grey
/// placeholder with a question mark. Safe to call from several threads at once.
Bitmap render(std::string_view key, int width, int height);
/// The picture as it is laid out at width by height, drawn where `placed` puts it: its lettering keeps the
/// lines and places of that size, and its glyphs are drawn at the size shown. Whatever the placement leaves
/// of the bitmap stays transparent.
Bitmap render(std::string_view key, int width, int height, const Placement& placed);

/// The texts that drawing `key` writes on it, in the order written: what a child can read there.
std::vector<std::string> writtenTexts(std::string_view key);

/// A line of lettering on a picture and the size its letters are set at there, in pixels of the picture.
struct WrittenLine {
    std::string text;
    double pixels;
};
/// The lines of lettering that drawing `key` at width by height writes on it, in the order written.
std::vector<WrittenLine> writtenLines(std::string_view key, int width, int height);

} // namespace art

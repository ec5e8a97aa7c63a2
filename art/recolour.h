// Emoji drawn in another colour: a thing whose colour the words name, where no emoji comes in that colour.
#pragma once

#include "art/bitmap.h"
#include "art/text.h"

#include <cairo.h>
#include <span>

namespace art::detail {

/// The picture with its main colour moved to `colour`. The main colour is the hue (or, for a grey or white
/// thing, the lightness) that covers most of its opaque pixels; those pixels take the colour's hue and
/// saturation and keep their shading, lighter and darker than it as they were lighter and darker than the
/// main colour. Every other colour of the picture stays as it was. Given `from`, the pixels near those
/// colours in hue and lightness move in place of the main colour: for a thing of two colours, or one whose
/// main hue is shared by a part that should keep it (a bus's windows).
Bitmap recoloured(const Bitmap& picture, Rgb colour, std::span<const Rgb> from = {});

/// Draws the emoji lettering in the box as drawLettering would, its main colour moved to `colour`. A light
/// colour also gets a grey rim, so that a white thing stands out on the white picture.
void drawEmojiIn(cairo_t* cr, const Lettering& lettering, Box box, Rgb colour,
                 std::span<const Rgb> from = {});

} // namespace art::detail

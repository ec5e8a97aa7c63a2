// Label captions as the screens show them; shared with the desktop host.
#pragma once

#include "art/bitmap.h"

#include <optional>
#include <string>
#include <vector>

namespace art {

struct LabelStyle {
    std::string caption;
    double points = 9; ///< at 96 dpi: a point is 4/3 of a pixel
    bool bold = false, italic = false, underline = false;
    Rgb fore{0, 0, 0};
    Rgb back{255, 255, 255};
    bool opaque = true; ///< false: alpha 0 wherever no glyph is drawn
    enum class Align { Left, Center, Right } align = Align::Left;
    bool border = false; ///< a one-pixel black frame
    /// A rounded card of this colour filling the label behind the caption, drawn only while there is one.
    std::optional<Rgb> card;

    friend bool operator==(const LabelStyle&, const LabelStyle&) = default;
};

/// Whether the caption fits its label of width by height whole at its own size: every line's ink and
/// extent inside the label (inside its border), nothing below the bottom, and no word split but one that
/// is by itself wider than the label. English breaks between words, Japanese between characters; spaces
/// count as stored, but those at the end of a line hang past it, so a run of them pushes the next word
/// down. An empty caption fits.
bool labelFits(const LabelStyle& style, int width, int height);

/// The size the caption is drawn at: its own where it fits whole, else the largest (in steps of a quarter
/// point) at which it does, down to one point. Drawn smaller, it keeps the line breaks that its runs of
/// spaces make at its own size (a run that pushes the next word down, where one space would not); its
/// other lines flow anew. Where the label could not hold even the lines those breaks make at its own size,
/// every line flows anew.
double fittedPoints(const LabelStyle& style, int width, int height);

/// What `renderLabel` draws: the caption's size, its lines there (each with the spaces drawn on it), and
/// whether they fit whole, which they do unless not even the smallest size fits.
struct DrawnCaption {
    double points;
    std::vector<std::string> lines;
    bool whole;
};
DrawnCaption drawnCaption(const LabelStyle& style, int width, int height);

/// The label at width by height: the caption from the top at its fitted size, wrapped as `labelFits`
/// and `fittedPoints` say, clipped to the label, a backslash drawn as the yen sign.
Bitmap renderLabel(const LabelStyle& style, int width, int height);
/// The same label laid out at width by height, drawn where `placed` puts it.
Bitmap renderLabel(const LabelStyle& style, int width, int height, const Placement& placed);

} // namespace art

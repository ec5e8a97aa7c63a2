// Arrangements of emoji and plain shapes (art::arrangement).
#include "art/canvas.h"
#include "art/keys.h"
#include "art/painters.h"
#include "art/palette.h"
#include "art/recolour.h"
#include "art/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace art::detail {

namespace {

// The pieces are views into `text`, not copies, so the characters behind it must outlive them.
// Empty pieces are dropped: with ';' as separator, "a;;b;" gives just "a" and "b", so doubled or
// trailing separators do no harm.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        size_t end = text.find(separator);
        std::string_view piece = text.substr(0, end);
        if (!piece.empty()) pieces.push_back(piece);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return pieces;
}

// One part of an arrangement: its words, read as numbers and colours where the part needs them.
class Part {
  public:
    // Keeps views only: a Part must not outlive the text it was made from.
    explicit Part(std::string_view text) : words_(split(text, ' ')) {}
    size_t size() const { return words_.size(); }
    // A word past the end reads as empty, so `number` turns a missing word into nullopt and
    // callers need no size check first.
    std::string_view word(size_t i) const { return i < words_.size() ? words_[i] : std::string_view{}; }

    // The whole word must be a finite number: "12" gives 12, while "12px", an empty word, "inf"
    // and "nan" give nullopt. `from_chars` reads "inf" and "nan" happily, hence the separate
    // finite test.
    std::optional<double> number(size_t i) const {
        std::string_view w = word(i);
        double value = 0;
        auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), value);
        if (w.empty() || error != std::errc() || end != w.data() + w.size() || !std::isfinite(value))
            return std::nullopt;
        return value;
    }
    /// Numbers first to last, all of them or none.
    std::optional<std::vector<double>> numbers(size_t first, size_t last) const {
        std::vector<double> values;
        for (size_t i = first; i <= last; ++i) {
            auto value = number(i);
            if (!value) return std::nullopt;
            values.push_back(*value);
        }
        return values;
    }
    std::optional<Rgb> colour(size_t i) const { return hashColour(word(i)); }

  private:
    std::vector<std::string_view> words_;
};

// The picture's extent in square units, for the parts that fill it.
struct Area {
    // The drawing square itself is 0 to 100 both ways; in a picture that is not square, one pair
    // of sides lies beyond it.
    double left, top, right, bottom;
};

// Fills and rims the current path, then leaves no path behind. The fill has to preserve the path,
// or the stroke would have nothing to follow. The rim is centred on the outline, so half its width
// lies outside the shape.
void fillWith(cairo_t* cr, Rgb colour, Rgb rim, double rimWidth) {
    setColour(cr, colour);
    cairo_fill_preserve(cr);
    setColour(cr, rim);
    cairo_set_line_width(cr, rimWidth);
    cairo_stroke(cr);
}

// A dark moustache between the nose and the mouth of a face glyph drawn s high centred on (x, y): a
// grown man, where the same face alone is as young as a boy's.
void moustache(cairo_t* cr, double x, double y, double s) {
    // Every measure is a fraction of s, so the moustache keeps its place at any size: for s = 90
    // at y = 50 its top is at 62.6 and it is 5.4 thick.
    const double top = y + 0.14 * s, half = 0.13 * s, thick = 0.06 * s;
    cairo_new_path(cr);
    cairo_move_to(cr, x, top);
    // From the middle the outline runs along the upper edge to the right tip, back under it to the
    // middle, then does the same mirrored on the left.
    cairo_curve_to(cr, x + half * 0.5, top - thick * 0.5, x + half, top, x + half * 1.1, top + thick * 1.1);
    cairo_curve_to(cr, x + half * 0.6, top + thick * 1.2, x + half * 0.3, top + thick, x, top + thick * 0.9);
    cairo_curve_to(cr, x - half * 0.3, top + thick, x - half * 0.6, top + thick * 1.2, x - half * 1.1,
                   top + thick * 1.1);
    cairo_curve_to(cr, x - half, top, x - half * 0.5, top - thick * 0.5, x, top);
    cairo_close_path(cr);
    setColour(cr, Rgb{78, 52, 40});
    cairo_fill(cr);
}

// Draws a part whose first word is the emoji itself. Position and size are optional, but only
// together: unless words 1 to 3 are all numbers, the glyph is 90 high at (50, 50) and the options
// are read from word 1 instead of word 4. Options may come in any order, except that the first
// colour is the one to draw in; words that mean nothing here are passed over.
void glyph(cairo_t* cr, const Part& p) {
    Lettering l;
    l.text = std::string(p.word(0));
    l.font = Font::Emoji;
    auto place = p.numbers(1, 3);
    double x = place ? (*place)[0] : 50, y = place ? (*place)[1] : 50, s = place ? (*place)[2] : 90;
    bool flip = false, moustached = false;
    std::vector<Rgb> colours; // the colour to draw it in, then the colours of it to move
    for (size_t i = place ? 4 : 1; i < p.size(); ++i) {
        flip = flip || p.word(i) == "flip";
        moustached = moustached || p.word(i) == "moustache";
        if (auto c = p.colour(i)) colours.push_back(*c);
    }
    cairo_save(cr);
    // Mirrors about the vertical line through x, so the glyph turns round without moving: with x =
    // 30, a point at 35 lands on 25.
    if (flip) {
        cairo_translate(cr, x, 0);
        cairo_scale(cr, -1, 1);
        cairo_translate(cr, -x, 0);
    }
    Box box{x - s / 2, y - s / 2, s, s};
    if (!colours.empty())
        drawEmojiIn(cr, l, box, colours[0], std::span(colours).subspan(1));
    else
        drawLettering(cr, l, box);
    // After the glyph, so that it lies over the face, and inside the same save, so that it shares
    // the flip.
    if (moustached) moustache(cr, x, y, s);
    cairo_restore(cr);
}

// The box is 96 units wide whatever the size, centred on (x, y); `size` sets its height alone. At
// x = 50 it spans 2 to 98, nearly the whole square.
void lettering(cairo_t* cr, std::string_view text, double x, double y, double size, Rgb colour) {
    Lettering l;
    l.text = std::string(text);
    l.bold = true;
    l.fill = colour;
    l.outline = palette::white;
    l.outlineWidth = 0.06;
    drawLettering(cr, l, Box{x - 48, y - size / 2, 96, size});
}

// A page of a wall calendar: a coloured band with two rings at the top, the characters below.
void calendarLeaf(cairo_t* cr, std::string_view text, Rgb colour) {
    // The sheet covers 16 to 84 across and 18 to 86 down, and the band its top 16 units. That
    // leaves 34 to 86 for the characters, whose middle is the 60 they are centred on.
    roundedRect(cr, 16, 18, 68, 68, 5);
    fillWith(cr, palette::white, palette::darker(colour, 0.35), 1.2);
    roundedRect(cr, 16, 18, 68, 16, 5);
    fillWith(cr, colour, palette::darker(colour, 0.35), 1.2);
    for (double x : {32.0, 68.0}) {
        // Cairo joins an arc to any current point with a line, so each ring starts from an empty
        // path.
        cairo_new_path(cr);
        cairo_arc(cr, x, 18, 3, 0, 2 * std::numbers::pi);
        setColour(cr, Rgb{85, 85, 85});
        cairo_fill(cr);
    }
    lettering(cr, text, 50, 60, 40, colour);
}

// A line between two points of the square, W wide with round ends.
void stroke(cairo_t* cr, double x1, double y1, double x2, double y2, Rgb colour, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A pupil of junior high or high school, s high centred on (x, y): a boy's face over a black high-collared
// jacket with gold buttons, a girl's over a navy sailor suit with a red scarf. No randoseru: that is the
// little pupils' school bag.
void uniformed(cairo_t* cr, bool girl, double x, double y, double s) {
    // The figure is designed on a 100-unit square of its own, and this maps it to the target: with
    // x = 50 and s = 50, u = 14 lands on 32. Lengths do not pass through here and are scaled by s
    // separately.
    auto at = [&](double u, double v) { return std::pair{x + (u - 50) * s / 100, y + (v - 50) * s / 100}; };
    auto [left, top] = at(14, 54);
    const Rgb suit = girl ? Rgb{35, 58, 122} : Rgb{28, 32, 48};
    // The body goes from 54 down to 100, the bottom edge of the figure's square, and from 14 to 86
    // across.
    roundedRect(cr, left, top, 0.72 * s, 0.46 * s, 0.16 * s);
    fillWith(cr, suit, palette::darker(suit, 0.35), 0.012 * s);
    auto line = [&](double u1, double v1, double u2, double v2, Rgb c, double w) {
        auto [x1, y1] = at(u1, v1);
        auto [x2, y2] = at(u2, v2);
        stroke(cr, x1, y1, x2, y2, c, w * s / 100);
    };
    auto dot = [&](double u, double v, double r, Rgb c) {
        auto [cx, cy] = at(u, v);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r * s / 100, 0, 2 * std::numbers::pi);
        setColour(cr, c);
        cairo_fill(cr);
    };
    if (girl) {
        auto [collarLeft, collarTop] = at(24, 52);
        roundedRect(cr, collarLeft, collarTop, 0.52 * s, 0.16 * s, 0.06 * s);
        fillWith(cr, suit, palette::darker(suit, 0.35), 0.012 * s);
        // Two stripes on each side of the collar form nested Vs: the outer pair meets at (50, 80),
        // the inner pair starts 4 units further in and meets 6 higher, at (50, 74).
        for (auto [inner, width] : {std::pair{0.0, 2.0}, {4.0, 1.5}}) {
            line(27 + inner, 55, 50, 80 - inner * 1.5, palette::white, width);
            line(73 - inner, 55, 50, 80 - inner * 1.5, palette::white, width);
        }
        const Rgb scarf{224, 48, 48};
        line(50, 76, 43, 90, scarf, 5);
        line(50, 76, 57, 90, scarf, 5);
        // Drawn after both tails, so the knot covers the point where they start.
        dot(50, 76, 5, scarf);
    } else {
        auto [collarLeft, collarTop] = at(40, 52);
        roundedRect(cr, collarLeft, collarTop, 0.2 * s, 0.08 * s, 0.03 * s);
        fillWith(cr, suit, palette::darker(suit, 0.35), 0.012 * s);
        line(42, 54, 58, 54, Rgb{244, 244, 244}, 1.5);
        for (double v : {68.0, 79.0, 90.0})
            dot(50, v, 2.5, Rgb{232, 192, 64});
    }
    // The face comes last because its box, 2 to 62 down, overlaps the collar that starts at 52.
    Lettering face;
    face.text = girl ? "👧" : "👦";
    face.font = Font::Emoji;
    auto [faceX, faceY] = at(50, 32);
    drawLettering(cr, face, Box{faceX - 0.3 * s, faceY - 0.3 * s, 0.6 * s, 0.6 * s});
}

// The first word chooses the shape. A known kind whose required numbers or colours are missing or
// malformed draws nothing, while an unknown word falls through to `glyph`, which treats it as the
// emoji to draw; a misspelt kind therefore shows up as lettering. Drawing may leave the transform,
// line cap and width changed, so the caller wraps each part in a save and restore.
void drawPart(cairo_t* cr, const Part& p, const Area& area) {
    std::string_view kind = p.word(0);
    if (kind == "sky") {
        if (auto c = p.colour(1)) {
            setColour(cr, *c);
            // Paint ignores the square and covers the margins beside it too.
            cairo_paint(cr);
        }
    } else if (kind == "ground") {
        auto c = p.colour(1);
        auto y = p.number(2);
        if (!c || !y) return;
        // Runs from y to the picture's bottom and across its full width, margins included.
        cairo_rectangle(cr, area.left, *y, area.right - area.left, area.bottom - *y);
        setColour(cr, *c);
        cairo_fill(cr);
    } else if (kind == "box") {
        auto n = p.numbers(1, 4);
        auto c = p.colour(5);
        if (!n || !c) return;
        roundedRect(cr, (*n)[0], (*n)[1], (*n)[2], (*n)[3], p.number(6).value_or(3));
        fillWith(cr, *c, palette::darker(*c, 0.35), 1.2);
    } else if (kind == "dot" || kind == "ring") {
        auto n = p.numbers(1, 3);
        auto c = p.colour(4);
        if (!n || !c) return;
        cairo_new_path(cr);
        cairo_arc(cr, (*n)[0], (*n)[1], (*n)[2], 0, 2 * std::numbers::pi);
        setColour(cr, *c);
        if (kind == "dot") {
            cairo_fill(cr);
            return;
        }
        cairo_set_line_width(cr, p.number(5).value_or(2.5));
        cairo_stroke(cr);
    } else if (kind == "line") {
        auto n = p.numbers(1, 4);
        auto c = p.colour(5);
        if (!n || !c) return;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, (*n)[0], (*n)[1]);
        cairo_line_to(cr, (*n)[2], (*n)[3]);
        setColour(cr, *c);
        cairo_set_line_width(cr, p.number(6).value_or(2));
        cairo_stroke(cr);
    } else if (kind == "arrow") {
        auto n = p.numbers(1, 4);
        auto c = p.colour(5);
        if (n && c) arrow(cr, (*n)[0], (*n)[1], (*n)[2], (*n)[3], *c);
    } else if (kind == "text") {
        // Spaces separate a part's words, so the text is a single word and cannot hold a space
        // itself.
        auto n = p.numbers(2, 4);
        auto c = p.colour(5);
        if (n && c) lettering(cr, p.word(1), (*n)[0], (*n)[1], (*n)[2], *c);
    } else if (kind == "uniform") {
        auto n = p.numbers(2, 4);
        if (n && (p.word(1) == "boy" || p.word(1) == "girl"))
            uniformed(cr, p.word(1) == "girl", (*n)[0], (*n)[1], (*n)[2]);
    } else if (kind == "cast") {
        auto n = p.numbers(1, 4);
        if (!n) return;
        // The fraction is dropped before clamping, so 2.7 picks member 2, and 0 picks member 1.
        int member = std::clamp(static_cast<int>((*n)[0]), 1, kHiroshi);
        double side = (*n)[3];
        inSquare(cr, paintCharacter, character(member, moodNamed(p.word(5))), (*n)[1] - side / 2,
                 (*n)[2] - side / 2, side);
    } else if (kind == "leaf") {
        auto c = p.colour(2);
        if (!c) return;
        // A leaf has exactly three words, filling the square, or six, with a place and side; any
        // other count draws nothing. For centre (50, 50) and side 40, the 0 to 100 square is moved
        // to 30 and scaled by 0.4, so it spans 30 to 70.
        if (p.size() == 6) { // the leaf's square shrunk to side S centred on (X, Y)
            auto n = p.numbers(3, 5);
            if (!n) return;
            double side = (*n)[2];
            cairo_translate(cr, (*n)[0] - side / 2, (*n)[1] - side / 2);
            cairo_scale(cr, side / 100, side / 100);
        } else if (p.size() != 3) {
            return;
        }
        calendarLeaf(cr, p.word(1), *c);
    } else {
        glyph(cr, p);
    }
}

} // namespace

// Paints the parts in the order the key lists them, each over those before it, so a background
// part such as "sky" has to come first.
void paintArrangement(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    double side = std::min(w, h), unit = side / 100;
    // The margins are the room beside the centred square, in its own units. At 300 by 200 the side
    // is 200 and a unit is 2 pixels, so marginX is 50 / 2 = 25 and the area runs from -25 to 125
    // across and 0 to 100 down.
    double marginX = (w - side) / 2 / unit, marginY = (h - side) / 2 / unit;
    enterSquare(cr, w, h);
    Area area{-marginX, -marginY, 100 + marginX, 100 + marginY};
    for (std::string_view part : split(f.text(1), ';')) {
        // Without this, the shift and scale of a small "leaf" would carry over to every later
        // part.
        cairo_save(cr);
        drawPart(cr, Part(part), area);
        cairo_restore(cr);
    }
}

} // namespace art::detail

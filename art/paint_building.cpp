// Prompt scenes of the sentence builders.
#include "art/canvas.h"
#include "art/key_format.h"
#include "art/keys.h"
#include "art/painters.h"
#include "art/palette.h"
#include "art/text.h"

#include <algorithm>
#include <cmath>

namespace art::detail {

namespace {

// Each figure takes four fields: kind, number, text and colour. A kind that has no use for one
// still has to leave its place filled, or the figures after it would be misread.
constexpr size_t kFieldsPerFigure = 4;

void emojiIn(cairo_t* cr, std::string_view glyph, Box box) {
    Lettering l;
    l.text = std::string(glyph);
    l.font = Font::Emoji;
    drawLettering(cr, l, box);
}

// Lays the copies out in a grid as near square as it can: 7 take 3 columns and 3 rows. The count
// must be at least 1, or there would be no columns to divide by; `paintScene` clamps it.
void thingsIn(cairo_t* cr, std::string_view glyph, int count, Box box) {
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    int rows = (count + columns - 1) / columns;
    double cw = box.w / columns, ch = box.h / rows;
    for (int i = 0; i < count; ++i) {
        int r = i / columns, c = i % columns;
        // A short last row is centred under the others.
        int inRow = r == rows - 1 ? count - r * columns : columns;
        // Five things make rows of 3 and 2, so the last row starts half a cell further in.
        double x = box.x + (box.w - inRow * cw) / 2 + c * cw;
        emojiIn(cr, glyph, Box{x + cw * 0.06, box.y + r * ch + ch * 0.06, cw * 0.88, ch * 0.88});
    }
}

void castIn(cairo_t* cr, int n, Box box) {
    double side = std::min(box.w, box.h);
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_clip(cr);
    cairo_translate(cr, box.x + (box.w - side) / 2, box.y + (box.h - side) / 2);
    // The character is drawn by its own painter, which reads a key, so one is built here. The
    // string is a temporary that lasts until the call returns.
    paintCharacter(cr, KeyFields(KeyWriter("character").add(n).add("closed").add("unnamed").str()), side,
                   side);
    cairo_restore(cr);
}

void dayIn(cairo_t* cr, std::string_view letter, Rgb colour, Box box) {
    double side = std::min(box.w, box.h) * 0.86;
    double x = box.x + (box.w - side) / 2, y = box.y + (box.h - side) / 2;
    roundedRect(cr, x, y, side, side, side * 0.1);
    setColour(cr, palette::white);
    cairo_fill_preserve(cr);
    setColour(cr, palette::darker(colour, 0.3));
    cairo_set_line_width(cr, std::max(1.0, side * 0.03));
    cairo_stroke(cr);
    // The band starts just below the top edge, and the rings, drawn later, overlap it.
    cairo_rectangle(cr, x, y + side * 0.06, side, side * 0.18);
    setColour(cr, colour);
    cairo_fill(cr);
    for (double ring : {0.3, 0.7}) {
        cairo_arc(cr, x + side * ring, y + side * 0.08, side * 0.05, 0, 2 * 3.14159265);
        setColour(cr, palette::ink);
        cairo_fill(cr);
    }
    Lettering l;
    l.text = std::string(letter);
    l.fill = colour;
    l.bold = true;
    drawLettering(cr, l, Box{x + side * 0.12, y + side * 0.3, side * 0.76, side * 0.62});
}

} // namespace

void paintScene(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    // Field 0 belongs to no figure, and a last figure short of four fields is left out.
    size_t count = (f.size() - 1) / kFieldsPerFigure;
    if (count == 0) return;
    double m = std::min(w, h) * 0.04;
    int rows = count <= 2 ? 1 : 2;
    // Up to two figures share one row; with more, the upper row takes the odd one, so 5 split into
    // 3 and 2.
    int top = static_cast<int>((count + 1) / 2),
        perRow[2] = {rows == 1 ? static_cast<int>(count) : top, static_cast<int>(count) - top};
    double rowHeight = (h - 2 * m) / rows;
    size_t figure = 0;
    for (int r = 0; r < rows; ++r) {
        // Both rows use the upper row's cell width, so all figures are the same size and a shorter
        // lower row is centred by `left`.
        double cellWidth = (w - 2 * m) / std::max(perRow[0], 1);
        double left = m + (w - 2 * m - perRow[r] * cellWidth) / 2;
        for (int c = 0; c < perRow[r]; ++c, ++figure) {
            size_t at = 1 + figure * kFieldsPerFigure;
            Box box{left + c * cellWidth, m + r * rowHeight, cellWidth, rowHeight};
            std::string_view kind = f.text(at);
            int number = f.number(at + 1, 1);
            if (kind == "cast")
                castIn(cr, std::clamp(number, 1, 5), box);
            else if (kind == "day")
                dayIn(cr, f.text(at + 2), f.colour(at + 3, palette::blue), box);
            else
                thingsIn(cr, f.text(at + 2), std::clamp(number, 1, 12), box);
        }
    }
}

} // namespace art::detail

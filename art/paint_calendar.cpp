// A calendar page: the month and the day a child reads off a picture.
#include "art/canvas.h"
#include "art/painters.h"
#include "art/palette.h"
#include "art/text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art::detail {

namespace {

void digits(cairo_t* cr, const std::string& text, Rgb fill, Box box, bool bold = true) {
    Lettering l;
    l.text = text;
    l.fill = fill;
    l.bold = bold;
    drawLettering(cr, l, box);
}

// The days of a month as small squares, a week a row, Sundays red.
void dayGrid(cairo_t* cr, Box area) {
    constexpr int columns = 7, rows = 5;
    double cell = std::min(area.w / columns, area.h / rows);
    double left = area.x + (area.w - cell * columns) / 2, top = area.y + (area.h - cell * rows) / 2;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            if (r == rows - 1 && c > 2) continue; // a month ends part way through its last week
            roundedRect(cr, left + c * cell + cell * 0.12, top + r * cell + cell * 0.12, cell * 0.76,
                        cell * 0.76, cell * 0.15);
            setColour(cr, c == 0 ? palette::lighter(palette::red, 0.35) : Rgb{200, 205, 215});
            cairo_fill(cr);
        }
}

} // namespace

void paintCalendar(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    enterSquare(cr, w, h);
    int month = std::clamp(f.number(1, 1), 1, 12), day = std::clamp(f.number(2, 0), 0, 31);
    // The page, a little shadow under it.
    roundedRect(cr, 13, 11, 78, 84, 6);
    setColour(cr, palette::shadow, 0.6);
    cairo_fill(cr);
    roundedRect(cr, 10, 8, 78, 84, 6);
    setColour(cr, Rgb{253, 253, 250});
    cairo_fill_preserve(cr);
    setColour(cr, Rgb{150, 150, 160});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The month band with its two rings.
    roundedRect(cr, 10, 8, 78, 26, 6);
    cairo_rectangle(cr, 10, 22, 78, 12);
    setColour(cr, palette::red);
    cairo_fill(cr);
    for (double x : {28.0, 70.0}) {
        ellipsePath(cr, x, 9, 3.2, 5.5);
        setColour(cr, Rgb{110, 110, 120});
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    digits(cr, std::to_string(month) + "がつ", palette::white, Box{16, 13, 66, 19});
    if (day > 0)
        digits(cr, std::to_string(day), palette::ink, Box{16, 40, 66, 46});
    else
        dayGrid(cr, Box{14, 38, 70, 50});
}

} // namespace art::detail

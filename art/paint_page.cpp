// The explanation books' pages: lines of text at their points on pale paper.
#include "art/canvas.h"
#include "art/painters.h"
#include "art/palette.h"
#include "art/text.h"

#include <algorithm>

namespace art::detail {

namespace {

constexpr Rgb kPaper{255, 253, 242};
constexpr Rgb kFrame{250, 205, 120};
constexpr size_t kFieldsPerLine = 6;

} // namespace

void paintBookPage(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    // The key gives positions on a page of its own size, fields 1 and 2, stretched here to the
    // picture; a size below 1 counts as 1.
    double sx = w / std::max(f.number(1, 1), 1), sy = h / std::max(f.number(2, 1), 1);
    double margin = std::min(w, h) * 0.012;
    roundedRect(cr, margin, margin, w - 2 * margin, h - 2 * margin, std::min(w, h) * 0.03);
    setColour(cr, kPaper);
    cairo_fill_preserve(cr);
    setColour(cr, kFrame);
    cairo_set_line_width(cr, std::max(1.0, margin * 0.5));
    cairo_stroke(cr);
    // Each line is x, y, size, colour, bold and text, in that order; an incomplete group at the
    // end is not drawn.
    for (size_t i = 3; i + kFieldsPerLine <= f.size(); i += kFieldsPerLine) {
        double x = f.number(i, 0) * sx, y = f.number(i + 1, 0) * sy;
        double pixels = std::max(f.number(i + 2, 28), 1) * sy;
        Lettering l;
        l.text = std::string(f.text(i + 5));
        l.pixels = pixels;
        l.fill = f.colour(i + 3, palette::ink);
        l.bold = f.number(i + 4, 0) != 0;
        l.align = Align::Left;
        // The box is centred on y: a size of 30 at y 100 spans 76 to 124.
        drawLettering(cr, l, Box{x, y - pixels * 0.8, w - 2 * margin - x, pixels * 1.6});
    }
}

} // namespace art::detail

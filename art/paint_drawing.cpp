// The drawing pads' pictures: a hollow letter to trace and the eraser button.
#include "art/canvas.h"
#include "art/painters.h"
#include "art/palette.h"
#include "art/text.h"

#include <utility>

namespace art::detail {

namespace {

constexpr Rgb kTraceCyan{110, 215, 245};

} // namespace

void paintTemplate(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    Lettering l;
    l.text = std::string(f.text(1));
    l.fill = palette::white;
    l.outline = kTraceCyan;
    l.outlineWidth = 0.022;
    // Between the side buttons (x up to 145 and from 872 of 1024) and above the swatches (from y 696 of 768).
    Box box{w * 0.16, h * 0.02, w * 0.68, h * 0.86};
    if (f.text(2) != "lined") {
        drawLettering(cr, l, box);
        return;
    }
    drawOnLinedPaper(cr, l, box, w * 0.17, w * 0.83, std::max(1.0, h * 0.005));
}

void paintEraser(cairo_t* cr, const KeyFields&, double w, double h) {
    fillAll(cr, palette::white);
    enterSquare(cr, w, h);
    cairo_translate(cr, 50, 52);
    cairo_rotate(cr, -0.45);
    // Shadow, rubber, then the sleeve over the right part.
    roundedRect(cr, -40, -14, 84, 34, 6);
    setColour(cr, palette::shadow, 0.6);
    cairo_fill(cr);
    roundedRect(cr, -44, -18, 84, 34, 6);
    setLinear(cr, 0, -18, 0, 16, palette::white, Rgb{225, 225, 230});
    cairo_fill_preserve(cr);
    setColour(cr, Rgb{150, 150, 160});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, -8, -20, 46, 38);
    setLinear(cr, 0, -20, 0, 18, palette::lighter(palette::blue, 0.25), palette::darker(palette::blue, 0.2));
    cairo_fill_preserve(cr);
    setColour(cr, palette::darker(palette::blue, 0.45));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, 4, -20, 8, 38);
    setColour(cr, palette::white);
    cairo_fill(cr);
    // Crumbs rubbed off at the tip.
    cairo_rotate(cr, 0.45);
    for (auto [x, y] : {std::pair{-44.0, 30.0}, {-34.0, 38.0}, {-24.0, 33.0}}) {
        ellipsePath(cr, x, y, 3, 2.2);
        setColour(cr, Rgb{190, 190, 200});
        cairo_fill(cr);
    }
}

} // namespace art::detail

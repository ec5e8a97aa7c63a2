// The shop's clerk: a cook behind the counter, head and shoulders like the cast but plainly a grown man in
// a cook's white hat and apron, holding up the price card that the shop letters the price on.
#include "art/canvas.h"
#include "art/painters.h"
#include "art/palette.h"

#include <numbers>
#include <tuple>

namespace art::detail {

namespace {

constexpr double pi = std::numbers::pi;
constexpr Rgb kSkin{245, 200, 160};
constexpr Rgb kHair{90, 60, 40};
constexpr Rgb kShirt{70, 120, 190};
constexpr Rgb kScarf{215, 40, 40};
constexpr Rgb kLinen{252, 252, 250};
constexpr Rgb kLinenShade{215, 218, 225};
constexpr Rgb kCard{255, 246, 214};

void outlined(cairo_t* cr, Rgb fill) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    setColour(cr, kLinenShade);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// The shirt, the neckerchief and the apron's bib with its ties.
void body(cairo_t* cr) {
    roundedRect(cr, 12, 80, 76, 40, 16);
    setColour(cr, kShirt);
    cairo_fill(cr);
    cairo_rectangle(cr, 44, 68, 12, 14);
    setColour(cr, palette::darker(kSkin, 0.1));
    cairo_fill(cr);
    cairo_move_to(cr, 30, 86);
    cairo_line_to(cr, 70, 86);
    cairo_line_to(cr, 72, 120);
    cairo_line_to(cr, 28, 120);
    cairo_close_path(cr);
    outlined(cr, kLinen);
    cairo_set_line_width(cr, 2);
    setColour(cr, kLinenShade);
    cairo_move_to(cr, 31, 87);
    cairo_line_to(cr, 44, 78);
    cairo_move_to(cr, 69, 87);
    cairo_line_to(cr, 56, 78);
    cairo_stroke(cr);
    // The knotted neckerchief.
    cairo_move_to(cr, 40, 77);
    cairo_line_to(cr, 60, 77);
    cairo_line_to(cr, 50, 90);
    cairo_close_path(cr);
    setColour(cr, kScarf);
    cairo_fill(cr);
    disc(cr, 50, 79, 3.5, palette::darker(kScarf, 0.2));
    cairo_rectangle(cr, 43, 100, 14, 9);
    outlined(cr, kLinen);
}

// The toque: a band and a puffed crown above it.
void hat(cairo_t* cr) {
    for (auto [x, y, r] : {std::tuple{34.0, 15.0, 10.0}, {50.0, 12.0, 12.0}, {66.0, 15.0, 10.0}}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * pi);
        outlined(cr, kLinen);
    }
    cairo_rectangle(cr, 27, 15, 46, 10);
    setColour(cr, kLinen);
    cairo_fill(cr);
    roundedRect(cr, 25, 22, 50, 11, 3);
    outlined(cr, kLinen);
}

void face(cairo_t* cr, bool open) {
    disc(cr, 24, 50, 5, kSkin);
    disc(cr, 76, 50, 5, kSkin);
    disc(cr, 50, 50, 25, kSkin);
    // Sideburns under the hat.
    cairo_rectangle(cr, 25, 30, 6, 14);
    cairo_rectangle(cr, 69, 30, 6, 14);
    setColour(cr, kHair);
    cairo_fill(cr);
    for (double x : {41.0, 59.0}) {
        ellipsePath(cr, x, 47, 2.6, 3.6);
        setColour(cr, palette::ink);
        cairo_fill(cr);
        cairo_move_to(cr, x - 5, 40);
        cairo_line_to(cr, x + 5, 39);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
    ellipsePath(cr, 50, 55, 4, 3);
    setColour(cr, palette::darker(kSkin, 0.15));
    cairo_fill(cr);
    if (open) {
        ellipsePath(cr, 50, 66, 7, 5.5);
        setColour(cr, Rgb{140, 30, 40});
        cairo_fill(cr);
        disc(cr, 50, 68.5, 3, Rgb{245, 120, 135});
    } else {
        cairo_arc(cr, 50, 60, 8, 0.25 * pi, 0.75 * pi);
        setColour(cr, palette::ink);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    // The moustache, over the top of the mouth.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, 50 + side * 6.5, 60);
        cairo_rotate(cr, side * 0.25);
        cairo_scale(cr, 7.5, 3);
        cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
        cairo_restore(cr);
        setColour(cr, kHair);
        cairo_fill(cr);
    }
}

// The card, beside his face where the shop screen letters the yen sign and the price over the picture, and
// his hand gripping its lower edge, the sleeve reaching down to his shoulder.
void priceCard(cairo_t* cr) {
    cairo_move_to(cr, 47, 76);
    cairo_line_to(cr, 31, 56);
    setColour(cr, kShirt);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    roundedRect(cr, 5, 24, 47, 28, 3);
    setColour(cr, kCard);
    cairo_fill_preserve(cr);
    setColour(cr, Rgb{150, 100, 40});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    disc(cr, 30, 53.5, 4.5, palette::darker(kSkin, 0.25));
    disc(cr, 30, 53.5, 3.8, kSkin);
}

} // namespace

void paintCook(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    enterSquare(cr, w, h);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Smaller than the cast's figures and to the right, so that the apron shows under his chest and the
    // card has the left of the picture.
    cairo_save(cr);
    cairo_translate(cr, 73, 9);
    cairo_scale(cr, 0.76, 0.76);
    cairo_translate(cr, -50, 0);
    body(cr);
    face(cr, f.text(1) == "open");
    hat(cr);
    cairo_restore(cr);
    priceCard(cr);
}

} // namespace art::detail

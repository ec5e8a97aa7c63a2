// Lettered faces, buttons, tabs, markers and frames: the pictures the child presses and the menus' look.
#include "art/canvas.h"
#include "art/painters.h"
#include "art/palette.h"
#include "art/text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::detail {

namespace {

// A face's word set at this size still reads where the manual shows its screen, at 0.63 of its size; a word
// too long for its face is condensed to stand this tall.
constexpr double kReadablePixels = 24;

// Returns the style without drawing it, because `paintLetter` also needs it for lined paper. Text
// wraps only if it holds a line break of its own; otherwise it stays on one line.
Lettering letteredStyle(std::string_view text, Rgb fill, Rgb outline) {
    Lettering l;
    l.readable = kReadablePixels;
    l.narrowest = kNarrowestCondensed;
    l.text = withYen(text);
    l.fill = fill;
    l.outline = outline;
    l.outlineWidth = 0.06;
    l.shadow = palette::shadow;
    l.shadowOffset = 0.07;
    l.wrap = text.find('\n') != std::string_view::npos;
    return l;
}

void lettered(cairo_t* cr, std::string_view text, Rgb fill, Rgb outline, Box box) {
    drawLettering(cr, letteredStyle(text, fill, outline), box);
}

// A glossy rounded plate filling the rectangle: the shared body of buttons, tabs and the close face.
void glossyPlate(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb colour) {
    // The edge is 4% of the shorter side but at least 1, and the layers below are placed by it. On
    // a plate 100 by 50 it is 2: the body spans 1 to 97 across and 1 to 47 down, and the shadow
    // under it 2 to 98 and 3.2 to 49.2, showing at the right and bottom.
    double edge = std::max(1.0, std::min(w, h) * 0.04);
    roundedRect(cr, x + edge, y + edge * 1.6, w - 2 * edge, h - 2 * edge, radius);
    setColour(cr, palette::darker(colour, 0.55), 0.35);
    cairo_fill(cr);
    roundedRect(cr, x + edge / 2, y + edge / 2, w - 2 * edge, h - 2 * edge, radius);
    setLinear(cr, 0, y, 0, y + h, palette::lighter(colour, 0.35), colour);
    cairo_fill_preserve(cr);
    setColour(cr, palette::darker(colour, 0.3));
    cairo_set_line_width(cr, edge);
    cairo_stroke(cr);
    // The gloss goes on last, over the body and its gradient, and covers only about the upper two
    // fifths.
    roundedRect(cr, x + edge * 2, y + edge * 1.5, w - 5 * edge, (h - 2 * edge) * 0.42, radius * 0.8);
    setColour(cr, palette::white, 0.28);
    cairo_fill(cr);
}

// A glossy disc on white in a 100-unit square, lit from the top left.
void disc(cairo_t* cr, Rgb colour) {
    // The shadow's centre is 3 right of the disc's and 4 below it, so it shows at the lower right,
    // opposite the light.
    cairo_arc(cr, 51, 53, 44, 0, 2 * std::numbers::pi);
    setColour(cr, palette::shadow, 0.7);
    cairo_fill(cr);
    cairo_arc(cr, 48, 49, 44, 0, 2 * std::numbers::pi);
    // The light circle is centred up and left of the disc, which puts the brightest spot there.
    setRadial(cr, 38, 36, 4, 48, 49, 46, palette::lighter(colour, 0.5), colour);
    cairo_fill_preserve(cr);
    setColour(cr, palette::darker(colour, 0.35));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Leaves the 100-unit square in force on return; a caller that draws more in picture units must
// save and restore around it.
void badge(cairo_t* cr, double w, double h, Rgb colour) {
    enterSquare(cr, w, h);
    disc(cr, colour);
    starPath(cr, 48, 51, 30, 13);
    setColour(cr, palette::white);
    cairo_fill(cr);
}

} // namespace

// Maps a square of `side` units onto the largest centred square of the picture: 300 by 200 with a
// side of 100 shifts by 50 and scales by 2. The shift comes first because it is in picture units.
// Nothing is saved, so the mapping lasts until the caller restores.
void enterSquare(cairo_t* cr, double w, double h, double side) {
    double s = std::min(w, h);
    cairo_translate(cr, (w - s) / 2, (h - s) / 2);
    cairo_scale(cr, s / side, s / side);
}

void paintFace(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    Rgb fill = f.colour(2, palette::blue);
    // The margins grow with the picture but never go below 2, which keeps the outline off the edge
    // of small faces.
    double mx = std::max(2.0, w * 0.04), my = std::max(2.0, h * 0.1);
    lettered(cr, f.text(1), fill, f.colour(3, palette::darker(fill, 0.45)),
             Box{mx, my, w - 2 * mx, h - 2 * my});
}

void paintLetter(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    Rgb fill = f.colour(2, palette::red);
    double m = std::min(w, h) * 0.1;
    Box box{m, m, w - 2 * m, h - 2 * m};
    // Any other value, or none, draws the letter on plain white.
    if (f.text(3) != "lined") {
        lettered(cr, f.text(1), fill, palette::darker(fill, 0.45), box);
        return;
    }
    drawOnLinedPaper(cr, letteredStyle(f.text(1), fill, palette::darker(fill, 0.45)), box, 0, w,
                     std::max(1.0, h * 0.012));
}

// Sets its own style instead of using `letteredStyle`: white letters with a thinner outline and no
// shadow, as the plate already gives depth.
void paintButton(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    Rgb colour = f.colour(2, palette::blue);
    glossyPlate(cr, 0, 0, w, h, std::min(w, h) * 0.3, colour);
    Lettering l;
    l.text = withYen(f.text(1));
    l.readable = kReadablePixels;
    l.narrowest = kNarrowestCondensed;
    l.fill = palette::white;
    l.outline = palette::darker(colour, 0.45);
    l.outlineWidth = 0.05;
    l.wrap = l.text.find('\n') != std::string::npos;
    double mx = std::max(3.0, w * 0.1), my = std::max(3.0, h * 0.2);
    // Raised by a tenth of the margin to match the plate, whose shadow takes room at the bottom.
    // On a button 100 high and at least as wide, the plate's body spans 2 to 94 and the text box
    // 18 to 78, both centred on 48.
    drawLettering(cr, l, Box{mx, my * 0.9, w - 2 * mx, h - 2 * my});
}

void paintClose(cairo_t* cr, const KeyFields&, double w, double h) {
    fillAll(cr, palette::white);
    enterSquare(cr, w, h);
    glossyPlate(cr, 2, 2, 96, 96, 22, palette::yellow);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The first pass draws the cross's shadow, 2.5 units down and right; the second draws the
    // white cross over it.
    for (int pass = 0; pass < 2; ++pass) {
        double d = pass == 0 ? 2.5 : 0;
        cairo_move_to(cr, 28 + d, 27 + d);
        cairo_line_to(cr, 70 + d, 69 + d);
        cairo_move_to(cr, 70 + d, 27 + d);
        cairo_line_to(cr, 28 + d, 69 + d);
        setColour(cr, pass == 0 ? Rgb{200, 130, 0} : palette::white, pass == 0 ? 0.6 : 1.0);
        cairo_set_line_width(cr, 15);
        // Both bars are stroked as one path, so the translucent shadow is no darker where they
        // cross.
        cairo_stroke(cr);
    }
}

void paintRoundButton(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    enterSquare(cr, w, h);
    disc(cr, f.colour(1, palette::red));
    // A highlight, so the disc reads as a button to press.
    cairo_arc(cr, 36, 32, 13, 0, 2 * std::numbers::pi);
    // Translucent, so the disc's own colour shows through the highlight.
    setColour(cr, palette::white, 0.45);
    cairo_fill(cr);
}

void paintTab(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    Rgb colour = f.colour(1, palette::red);
    glossyPlate(cr, 0, 0, w, h, std::min(w, h) * 0.35, colour);
    double s = std::min(w, h);
    starPath(cr, w / 2, h / 2 + s * 0.03, s * 0.3, s * 0.13);
    setColour(cr, palette::white);
    cairo_fill(cr);
}

void paintMarker(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    badge(cr, w, h, f.colour(1, palette::red));
}

void paintDecoration(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    Rgb colour = f.colour(1, palette::red);
    enterSquare(cr, w, h);
    // The string starts at y = 72, and the knot, drawn later from 69 to 74, hides its upper end.
    cairo_move_to(cr, 50, 72);
    cairo_curve_to(cr, 44, 82, 58, 88, 50, 98);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    ellipsePath(cr, 50, 38, 29, 34);
    setRadial(cr, 40, 24, 3, 50, 38, 36, palette::lighter(colour, 0.6), colour);
    cairo_fill(cr);
    cairo_move_to(cr, 45, 74);
    cairo_line_to(cr, 55, 74);
    cairo_line_to(cr, 50, 69);
    cairo_close_path(cr);
    setColour(cr, palette::darker(colour, 0.2));
    cairo_fill(cr);
    // The transform applies while the path is built, so the circle becomes a leaning oval 4 by 7.2
    // in half-axes. Restoring keeps that path, and the fill follows it unchanged.
    cairo_save(cr);
    cairo_translate(cr, 39, 24);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, 1, 1.8);
    cairo_arc(cr, 0, 0, 4, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
    setColour(cr, palette::white, 0.75);
    cairo_fill(cr);
}

void paintFrame(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    Rgb border = f.colour(1, palette::red), outer = f.colour(2, palette::orange);
    // The measures below are for a picture of 983 by 756, where both scales are 1. Positions
    // stretch with each side, but the band, line and radius use the smaller scale, so the frame is
    // equally thick all round.
    double sx = w / 983, sy = h / 756;
    double left = 14 * sx, top = 100 * sy, right = w - 14 * sx, bottom = h - 14 * sy;
    double band = 16 * std::min(sx, sy), line = std::max(1.0, 3 * std::min(sx, sy));
    double radius = 42 * std::min(sx, sy);
    // Three nested shapes are filled from the outside in, each hiding the middle of the one
    // before: a 3-pixel line of `outer` and a 16-pixel band of `border` stay visible. Each radius
    // shrinks by the inset (42, 39, 23), which keeps the corners evenly thick; the innermost never
    // drops below 4.
    roundedRect(cr, left, top, right - left, bottom - top, radius);
    setColour(cr, outer);
    cairo_fill(cr);
    roundedRect(cr, left + line, top + line, right - left - 2 * line, bottom - top - 2 * line, radius - line);
    setColour(cr, border);
    cairo_fill(cr);
    double inner = line + band;
    roundedRect(cr, left + inner, top + inner, right - left - 2 * inner, bottom - top - 2 * inner,
                std::max(radius - inner, 4.0));
    setColour(cr, palette::white);
    cairo_fill(cr);
    // A row of light dots along the band keeps the frame cheerful without any lettering.
    setColour(cr, palette::lighter(border, 0.6));
    double mid = line + band / 2, step = 48 * std::min(sx, sy);
    // Dots keep to the straight part of the band, clear of the rounded corners.
    for (double x = left + radius + step / 2; x < right - radius; x += step) {
        cairo_arc(cr, x, top + mid, band * 0.2, 0, 2 * std::numbers::pi);
        cairo_arc(cr, x, bottom - mid, band * 0.2, 0, 2 * std::numbers::pi);
        // One fill for both dots: the line cairo adds from the first circle to the second is
        // retraced when the path closes, so it encloses nothing.
        cairo_fill(cr);
    }
}

void paintRainbowFrame(cairo_t* cr, const KeyFields&, double w, double h) {
    static constexpr Rgb stripes[] = {{235, 45, 45},  {255, 140, 20}, {255, 205, 0}, {45, 180, 70},
                                      {30, 125, 235}, {75, 65, 195},  {165, 75, 215}};
    fillAll(cr, palette::white);
    double s = std::min(w / 1017, h / 705);
    // The radius is at least 1.6 times the band, so the inner panel's radius, less by one band,
    // stays above zero.
    double band = std::max(3.0, 24 * s), radius = std::max(band * 1.6, 44 * s);
    roundedRect(cr, 0, 0, w, h, radius);
    // The clip keeps the stripes inside the rounded outline and must be undone before the panel is
    // drawn.
    cairo_save(cr);
    cairo_clip(cr);
    // Each stripe reaches a pixel into the next, so no pale seams show where they meet.
    double step = band * 0.8;
    // Stripes lean, their lower end h to the left of the upper one, so x has to run past w by h to
    // cover the bottom right corner. At 1017 by 705 the step is 19.2 and the loop draws 90
    // stripes.
    for (int i = 0; i * step < w + h; ++i) {
        double x = i * step;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + step + 1, 0);
        cairo_line_to(cr, x + step + 1 - h, h);
        cairo_line_to(cr, x - h, h);
        cairo_close_path(cr);
        setColour(cr, stripes[i % std::size(stripes)]);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Covers everything but a border one band wide, which is all that remains of the stripes.
    roundedRect(cr, band, band, w - 2 * band, h - 2 * band, radius - band);
    setColour(cr, palette::white);
    cairo_fill(cr);
}

void paintPlate(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    Rgb plate{250, 240, 215};
    // Insetting the plate by the full line width keeps its rim whole, as half the stroke falls
    // outside the path.
    double e = std::max(1.5, std::min(w, h) * 0.05);
    roundedRect(cr, e, e, w - 2 * e, h - 2 * e, std::min(w, h) * 0.25);
    setColour(cr, plate);
    cairo_fill_preserve(cr);
    setColour(cr, Rgb{190, 150, 60});
    cairo_set_line_width(cr, e);
    cairo_stroke(cr);
    Lettering l;
    l.text = withYen(f.text(1));
    l.fill = Rgb{40, 60, 130};
    double mx = w * 0.1, my = h * 0.22;
    drawLettering(cr, l, Box{mx, my, w - 2 * mx, h - 2 * my});
}

void paintPlaceholder(cairo_t* cr, const KeyFields&, double w, double h) {
    fillAll(cr, Rgb{225, 225, 225});
    setColour(cr, Rgb{160, 160, 160});
    cairo_set_line_width(cr, std::max(1.0, std::min(w, h) * 0.03));
    // The frame lies on the picture's very edge, so only the inner half of its line shows.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, h);
    cairo_move_to(cr, w, 0);
    cairo_line_to(cr, 0, h);
    cairo_stroke(cr);
    Lettering l;
    l.text = "?";
    l.fill = Rgb{110, 110, 110};
    drawLettering(cr, l, Box{w * 0.3, h * 0.2, w * 0.4, h * 0.6});
}

void paintPressed(cairo_t* cr, const Bitmap& plain, double w, double h) {
    fillAll(cr, Rgb{235, 235, 235});
    double inset = std::max(1.0, std::min(w, h) * 0.035);
    // The picture is shrunk and pushed down and to the right: at 100 by 100 the inset is 3.5 and
    // it spans 5.6 to 97.9, leaving a wider gap at the top and left.
    paintBitmap(cr, plain, inset * 1.6, inset * 1.6, w - inset * 2.2, h - inset * 2.2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
    cairo_paint(cr);
    // Shade along the top and left edges: the face sits below the surface.
    double band = inset * 2.5;
    // Fades from the picture's corner towards (x1, y1), 35% black at the edge down to none; one of
    // the two must be 0 for a straight edge.
    auto shade = [&](double x1, double y1, double rw, double rh) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, x1, y1);
        cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
        cairo_rectangle(cr, 0, 0, rw, rh);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // Cairo's context holds its own reference to the source, so this gives up only ours.
        cairo_pattern_destroy(p);
    };
    shade(0, band, w, band);
    shade(band, 0, band, h);
}

void paintDimmed(cairo_t* cr, const Bitmap& plain, double w, double h) {
    paintBitmap(cr, plain, 0, 0, w, h);
    // Half-transparent white over the whole picture moves every colour halfway to white: black
    // turns mid grey, and white stays white.
    setColour(cr, palette::white, 0.5);
    cairo_paint(cr);
}

} // namespace art::detail

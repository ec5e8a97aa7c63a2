// Pictures of things, sentences, clock faces and lettered captions.
#include "art/canvas.h"
#include "art/painters.h"
#include "art/palette.h"
#include "art/text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace art::detail {

namespace {

constexpr double pi = std::numbers::pi;
constexpr Rgb wordInk{35, 50, 110};
constexpr Rgb glossInk{220, 90, 20};

// The clock's centre in its 100-unit square, the ring its numerals stand on, and its hour hand's red.
constexpr double kCentreX = 50, kCentreY = 56, kNumeralRadius = 27;
constexpr Rgb kHourRed{205, 40, 40};

void emoji(cairo_t* cr, std::string_view glyph, Box box) {
    Lettering l;
    l.text = std::string(glyph);
    l.font = Font::Emoji;
    drawLettering(cr, l, box);
}

void words(cairo_t* cr, std::string_view text, Rgb ink, Box box, bool wrap) {
    Lettering l;
    l.text = withYen(text);
    l.fill = ink;
    l.wrap = wrap;
    l.outline = palette::white;
    l.outlineWidth = 0.04;
    drawLettering(cr, l, box);
}

// A hand from the centre to `length` along `angle`: straight, with a pointed tip `tip` long that shows which
// way it points; the pin covers its root.
void handPath(cairo_t* cr, double angle, double length, double halfWidth, double tip) {
    // Angles run clockwise from twelve and y grows downwards, hence the minus on the cosine: 0
    // gives (0, -1), straight up, and a quarter turn gives (1, 0), to the right.
    double ux = std::sin(angle), uy = -std::cos(angle);
    auto to = [&](double along, double across) {
        // `across` is measured at right angles to the hand: for a hand pointing up, a positive
        // value lies to its right.
        cairo_line_to(cr, kCentreX + ux * along - uy * across, kCentreY + uy * along + ux * across);
    };
    // With the path emptied there is no current point, so the first `cairo_line_to` starts the
    // outline instead of drawing a line to it.
    cairo_new_path(cr);
    for (auto [along, across] : {std::pair{0.0, halfWidth},
                                 {length - tip, halfWidth},
                                 {length, 0.0},
                                 {length - tip, -halfWidth},
                                 {0.0, -halfWidth}})
        to(along, across);
    cairo_close_path(cr);
}

} // namespace

void paintThing(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    std::string_view glyph = f.text(1), word = f.text(2), gloss = f.text(3);
    double m = std::min(w, h) * 0.06;
    double wordShare = word.empty() ? 0 : glyph.empty() ? 1 : 0.24;
    double glossShare = gloss.empty() ? 0 : 0.14;
    // The picture takes what the lettering leaves: 0.62 of the inner height beside both word and
    // gloss, 0.86 beside a gloss alone.
    double pictureShare = 1 - wordShare - glossShare;
    double inner = h - 2 * m, y = m;
    if (!glyph.empty() && pictureShare > 0) {
        emoji(cr, glyph, Box{m, y, w - 2 * m, inner * pictureShare * 0.96});
        y += inner * pictureShare;
    }
    if (!word.empty()) {
        words(cr, word, wordInk, Box{m, y, w - 2 * m, inner * wordShare * (glyph.empty() ? 0.7 : 1)}, false);
        y += inner * wordShare;
    }
    if (!gloss.empty()) words(cr, gloss, glossInk, Box{m, y, w - 2 * m, inner * glossShare}, false);
}

void paintSentence(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    std::string_view glyph = f.text(1), text = f.text(2);
    double m = std::min(w, h) * 0.05;
    // Alone, the picture or the text has the whole height. Together in a 100 by 100 canvas, m is
    // 5, the picture runs from 5 to 52.2 and the text from 57.2 to 95, one margin apart.
    double split = glyph.empty() ? 0 : text.empty() ? 1 : 0.58;
    if (!glyph.empty()) emoji(cr, glyph, Box{m, m, w - 2 * m, (h - 2 * m) * split - m});
    if (!text.empty()) {
        double top = m + (h - 2 * m) * split;
        words(cr, text, wordInk, Box{m, top, w - 2 * m, h - m - top}, true);
    }
}

void paintClock(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    enterSquare(cr, w, h);
    // Twelve o'clock is hour 0. Numbers out of range are held at the nearer end, so 12 draws as
    // 11.
    int hour = std::clamp(f.number(1, 0), 0, 11), minute = std::clamp(f.number(2, 0), 0, 59);
    clockDial(cr);
    // The hour hand moves on with the minutes: at 8:45 it stands at 8.75 * 30 = 262.5 degrees,
    // just short of the minute hand's 270.
    clockHands(cr, (hour + minute / 60.0) * pi / 6, minute * pi / 30, 1);
    clockPin(cr);
}

// Painted from back to front, each part covering the edge of the last. It needs the 100-unit
// square already entered, and leaves no path behind.
void clockDial(cairo_t* cr) {
    Rgb gold{220, 170, 40}, darkGold{150, 105, 15};
    cairo_new_path(cr);
    cairo_arc(cr, 50, 7, 5, 0, 2 * pi);
    setColour(cr, darkGold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, 45, 10, 10, 6);
    setColour(cr, gold);
    cairo_fill(cr);
    cairo_arc(cr, 50, 56, 42, 0, 2 * pi);
    setRadial(cr, 38, 42, 5, 50, 56, 44, Rgb{255, 235, 150}, gold);
    cairo_fill(cr);
    cairo_arc(cr, 50, 56, 42, 0, 2 * pi);
    setColour(cr, darkGold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The pale face of radius 35 over the gold disc of 42 leaves a rim 7 units wide.
    cairo_arc(cr, 50, 56, 35, 0, 2 * pi);
    setColour(cr, Rgb{255, 253, 245});
    cairo_fill_preserve(cr);
    setColour(cr, darkGold);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int i = 0; i < 60; ++i) {
        double a = i * pi / 30;
        // Every fifth mark is an hour and starts further in; all end at 34.5, just inside the
        // face's edge at 35.
        double r0 = i % 5 == 0 ? 32 : 33.3;
        cairo_move_to(cr, kCentreX + r0 * std::sin(a), kCentreY - r0 * std::cos(a));
        cairo_line_to(cr, kCentreX + 34.5 * std::sin(a), kCentreY - 34.5 * std::cos(a));
    }
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    for (int n = 1; n <= 12; ++n) {
        double a = n * pi / 6;
        Lettering l;
        l.text = std::to_string(n);
        l.fill = palette::ink;
        l.pixels = 8;
        // Each numeral's box is centred on its point of the ring: 3 stands at (77, 56), in a box
        // from (71, 51) to (83, 61).
        double cx = kCentreX + kNumeralRadius * std::sin(a), cy = kCentreY - kNumeralRadius * std::cos(a);
        drawLettering(cr, l, Box{cx - 6, cy - 5, 12, 10});
    }
}

void clockHands(cairo_t* cr, double hourAngle, double minuteAngle, double alpha) {
    // The hour hand is short, broad and red; the minute hand long, thin, black and on top, as on a real
    // clock, inside a white edge: where the two point almost the same way (a quarter to nine, eleven
    // o'clock) the edge keeps the black from running into the red, and the red still shows either side.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    handPath(cr, hourAngle, kClockHourHand, 4.4, 6);
    setColour(cr, kHourRed, alpha);
    cairo_fill_preserve(cr);
    setColour(cr, palette::darker(kHourRed, 0.45), alpha);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    handPath(cr, minuteAngle, kClockMinuteHand, 1.4, 4.2);
    setColour(cr, palette::white, alpha);
    cairo_set_line_width(cr, 2.4);
    // Half of the 2.4 stroke falls outside the hand, and the black fill then covers the inner
    // half, leaving a white edge 1.2 wide.
    cairo_stroke_preserve(cr);
    setColour(cr, palette::black, alpha);
    cairo_fill(cr);
}

void clockPin(cairo_t* cr) {
    // The arc would be joined by a line to any current point, so the path must be empty here;
    // `clockHands` ends with a fill that clears it.
    cairo_arc(cr, 50, 56, 2.8, 0, 2 * pi);
    setColour(cr, Rgb{200, 40, 40});
    cairo_fill(cr);
}

void paintCaption(cairo_t* cr, const KeyFields& f, double w, double h) {
    Rgb back = f.colour(3, palette::white);
    fillAll(cr, back);
    Lettering l;
    l.text = withYen(f.text(1));
    l.fill = f.colour(2, palette::black);
    // Points to pixels at 96 to the inch: 9 points make 12 pixels.
    l.pixels = f.real(4, 0) * 4 / 3;
    l.bold = f.text(5) == "bold";
    // A caption that brings its own line breaks keeps them and is not wrapped further.
    l.wrap = l.text.find('\n') == std::string::npos;
    l.align = f.text(6) == "left" ? Align::Left : Align::Center;
    double m = std::max(2.0, std::min(w, h) * 0.04);
    drawLettering(cr, l, Box{m, m, w - 2 * m, h - 2 * m});
}

} // namespace art::detail

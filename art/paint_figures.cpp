// Figures drawn in a 100 by 100 square: stars, mouths, the feedback box, the dictionary, the hand,
// the logo and the manual's cover.
#include "art/canvas.h"
#include "art/painters.h"
#include "art/palette.h"
#include "art/text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::detail {

namespace {

// Paints a set of separate pictures, each by one entry point that draws through small shared
// helpers. The star, mouth, box and dictionary clear the picture to white and work in the 100-unit
// square; the logo, manual cover and greeting lay out in the picture's own size, and the hand uses
// a 32-unit grid with no background. Layering is by painting order, and a path kept by
// cairo_fill_preserve is then outlined by strokeWith. Helpers that change the transform or line
// style can affect what the caller draws next.
constexpr double tau = 2 * std::numbers::pi;

void circle(cairo_t* cr, double x, double y, double r) {
    // The new sub-path keeps a second circle from being joined to the first by a line, so both
    // cheeks of the star go into one fill.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, tau);
}

void strokeWith(cairo_t* cr, Rgb colour, double width) {
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A bold × with round ends across the box.
void cross(cairo_t* cr, Box box, Rgb colour, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, box.x, box.y);
    cairo_line_to(cr, box.x + box.w, box.y + box.h);
    cairo_move_to(cr, box.x + box.w, box.y);
    cairo_line_to(cr, box.x, box.y + box.h);
    strokeWith(cr, colour, width);
}

// Cartoon lips: open shows the dark mouth with teeth and tongue, closed a smiling line between the lips.
void lips(cairo_t* cr, bool open) {
    Rgb lip{230, 40, 60};
    // Enlarges the drawing 1.22 times about (50, 52) and puts that point at the centre of the
    // square, so the open mouth's half width of 36 becomes about 44. The change stays in force on
    // return, and the caller has to save and restore around it.
    cairo_translate(cr, 50, 50);
    cairo_scale(cr, 1.22, 1.22);
    cairo_translate(cr, -50, -52);
    if (open) {
        ellipsePath(cr, 50, 52, 36, 24);
        setColour(cr, lip);
        cairo_fill(cr);
        ellipsePath(cr, 50, 53, 27, 15);
        setColour(cr, Rgb{90, 10, 25});
        cairo_fill(cr);
        cairo_rectangle(cr, 32, 38, 36, 6);
        setColour(cr, palette::white);
        cairo_fill(cr);
        ellipsePath(cr, 50, 62, 14, 6);
        setColour(cr, Rgb{250, 120, 140});
        cairo_fill(cr);
        ellipsePath(cr, 50, 52, 36, 24);
        strokeWith(cr, Rgb{150, 20, 35}, 2.5);
        return;
    }
    cairo_move_to(cr, 14, 50);
    cairo_curve_to(cr, 30, 30, 42, 34, 50, 40);
    cairo_curve_to(cr, 58, 34, 70, 30, 86, 50);
    cairo_curve_to(cr, 70, 74, 30, 74, 14, 50);
    cairo_close_path(cr);
    setColour(cr, lip);
    cairo_fill_preserve(cr);
    strokeWith(cr, Rgb{150, 20, 35}, 2.5);
    cairo_move_to(cr, 16, 50);
    cairo_curve_to(cr, 35, 58, 65, 58, 84, 50);
    strokeWith(cr, Rgb{120, 10, 25}, 2.5);
    ellipsePath(cr, 38, 42, 7, 2.5);
    setColour(cr, palette::white, 0.5);
    cairo_fill(cr);
}

// The blue box of the feedback animation; `lidLift` 0 is shut, 1 thrown open.
void giftBox(cairo_t* cr, double lidLift) {
    Rgb blue{40, 110, 220};
    cairo_rectangle(cr, 24, 62, 52, 32);
    setLinear(cr, 24, 0, 76, 0, palette::lighter(blue, 0.2), palette::darker(blue, 0.2));
    cairo_fill(cr);
    cairo_rectangle(cr, 46, 62, 8, 32);
    setColour(cr, palette::yellow);
    cairo_fill(cr);
    cairo_save(cr);
    // The origin becomes the lid's lower left corner, which acts as the hinge: a lift of 0.75
    // turns it by -1.5 radians, about 86 degrees, almost upright.
    cairo_translate(cr, 20, 62);
    cairo_rotate(cr, -lidLift * 2.0);
    cairo_rectangle(cr, 0, -11, 60, 11);
    setColour(cr, palette::lighter(blue, 0.15));
    cairo_fill_preserve(cr);
    strokeWith(cr, palette::darker(blue, 0.4), 1.2);
    cairo_rectangle(cr, 26, -11, 8, 11);
    setColour(cr, palette::yellow);
    cairo_fill(cr);
    cairo_restore(cr);
    // The front's outline waits until the lid is drawn so that its top edge stays over the lid's.
    cairo_rectangle(cr, 24, 62, 52, 32);
    strokeWith(cr, palette::darker(blue, 0.4), 1.2);
}

// The logo's lettering: bold, rimmed in white, with a soft shadow.
Lettering logoLettering(std::string_view text) {
    Lettering l;
    l.text = withYen(text);
    l.bold = true;
    l.outline = palette::white;
    l.outlineWidth = 0.07;
    l.shadow = Rgb{120, 120, 140};
    l.shadowOffset = 0.05;
    return l;
}

void rainbowLettering(cairo_t* cr, std::string_view text, Box box) {
    Lettering l = logoLettering(text);
    l.rainbow = {{235, 60, 60},  {255, 150, 20}, {240, 200, 0},  {60, 180, 70},
                 {30, 140, 230}, {120, 90, 210}, {230, 80, 170}, {0, 180, 180}};
    drawLettering(cr, l, box);
}

// The logo drawn into the box: its words with a star at two corners.
void logoIn(cairo_t* cr, int part, Box b) {
    // Part 2 chooses the Japanese words; other numbers give the name in Latin letters. The text
    // box leaves 8% at the sides and 12% above and below.
    rainbowLettering(cr, part == 2 ? "たのしい えいご" : "Zarnavel",
                     Box{b.x + b.w * 0.08, b.y + b.h * 0.12, b.w * 0.84, b.h * 0.76});
    // Set after the lettering, which brings its own colours, and shared by both stars. Their size
    // follows the height alone: a box 200 high gives radii of 20 and 9.
    setColour(cr, palette::yellow);
    starPath(cr, b.x + b.w * 0.05, b.y + b.h * 0.18, b.h * 0.1, b.h * 0.045);
    cairo_fill(cr);
    starPath(cr, b.x + b.w * 0.95, b.y + b.h * 0.82, b.h * 0.1, b.h * 0.045);
    cairo_fill(cr);
}

} // namespace

void paintStar(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    enterSquare(cr, w, h);
    // Only the exact word off gives the grey star; other values light it.
    bool on = f.text(1) != "off";
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (!on) {
        starPath(cr, 50, 54, 44, 19);
        setColour(cr, Rgb{236, 236, 236});
        cairo_fill_preserve(cr);
        strokeWith(cr, Rgb{185, 185, 185}, 3.5);
        return;
    }
    starPath(cr, 52, 57, 44, 19);
    setColour(cr, palette::shadow, 0.6);
    cairo_fill(cr);
    starPath(cr, 50, 54, 44, 19);
    // The gradient starts from a small circle up and to the left of the star's centre, which makes
    // it look lit from there.
    setRadial(cr, 42, 40, 4, 50, 54, 46, Rgb{255, 245, 150}, Rgb{255, 200, 0});
    cairo_fill_preserve(cr);
    strokeWith(cr, Rgb{235, 130, 0}, 3.5);
    ellipsePath(cr, 42, 50, 3, 4.5);
    ellipsePath(cr, 58, 50, 3, 4.5);
    setColour(cr, palette::ink);
    cairo_fill(cr);
    cairo_arc(cr, 50, 58, 8, 0.15 * std::numbers::pi, 0.85 * std::numbers::pi);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeWith(cr, palette::ink, 2.5);
    circle(cr, 35, 60, 4);
    circle(cr, 65, 60, 4);
    setColour(cr, Rgb{255, 140, 120}, 0.6);
    cairo_fill(cr);
}

void paintMouth(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    enterSquare(cr, w, h);
    std::string_view kind = f.text(1);
    cairo_save(cr);
    // Crossed isn't closed, so it draws the open lips, as do unknown kinds. The restore undoes the
    // enlargement before the veil and cross, which are measured in the plain square.
    lips(cr, kind != "closed");
    cairo_restore(cr);
    if (kind == "crossed") {
        // A soft veil keeps the lips readable under the cross.
        cairo_rectangle(cr, 0, 0, 100, 100);
        setColour(cr, palette::white, 0.45);
        cairo_fill(cr);
        cross(cr, Box{18, 18, 64, 64}, Rgb{30, 80, 200}, 10);
    }
}

void paintBox(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    enterSquare(cr, w, h);
    int frame = std::clamp(f.number(1, 1), 1, 5);
    static constexpr double lift[] = {0, 0.2, 0.7, 0.75, 0.75};
    if (frame >= 3) {
        setColour(cr, Rgb{255, 230, 120}, 0.6);
        for (int i = 0; i < 7; ++i) {
            // Seven rays fan over the top from 1.1 pi to about 1.9 pi, each 0.12 radians wide.
            // They are painted before the box, so that box and lid lie over them.
            double a = std::numbers::pi * (1.1 + i * 0.133);
            cairo_move_to(cr, 50, 60);
            cairo_line_to(cr, 50 + 60 * std::cos(a - 0.06), 60 + 60 * std::sin(a - 0.06));
            cairo_line_to(cr, 50 + 60 * std::cos(a + 0.06), 60 + 60 * std::sin(a + 0.06));
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    }
    giftBox(cr, lift[frame - 1]);
    // Frames 4 and 5 are alternative endings with the same lid position: a blue cross or a red
    // ring above the box.
    if (frame == 5) {
        circle(cr, 55, 31, 23);
        strokeWith(cr, Rgb{235, 20, 30}, 10);
    } else if (frame == 4) {
        cross(cr, Box{36, 10, 38, 40}, Rgb{20, 60, 235}, 10);
    }
}

void paintDictionary(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    enterSquare(cr, w, h);
    Rgb brown{140, 80, 35};
    if (f.text(1) == "open") {
        // Each page is 42 wide, so the left one ends at 50 where the right one starts, and x0
        // shifts the same outline and text lines across.
        for (int side = 0; side < 2; ++side) {
            double x0 = side == 0 ? 8 : 50;
            cairo_move_to(cr, x0, 24);
            cairo_curve_to(cr, x0 + 14, 18, x0 + 28, 18, x0 + 42, 24);
            cairo_line_to(cr, x0 + 42, 80);
            cairo_curve_to(cr, x0 + 28, 74, x0 + 14, 74, x0, 80);
            cairo_close_path(cr);
            setColour(cr, Rgb{255, 252, 240});
            cairo_fill_preserve(cr);
            strokeWith(cr, brown, 2.5);
            for (int line = 0; line < 5; ++line) {
                cairo_move_to(cr, x0 + 7, 38 + line * 8);
                cairo_line_to(cr, x0 + 35, 38 + line * 8);
            }
            strokeWith(cr, Rgb{170, 170, 190}, 1.5);
        }
        Lettering l;
        l.fill = Rgb{220, 50, 50};
        l.text = "A";
        drawLettering(cr, l, Box{14, 24, 30, 13});
        l.fill = Rgb{30, 110, 225};
        l.text = "あ";
        drawLettering(cr, l, Box{56, 24, 30, 13});
        return;
    }
    // The paper block lies 6 units right of the cover, so a strip of pages shows at that edge once
    // the cover is painted over it.
    roundedRect(cr, 24, 10, 56, 82, 5);
    setColour(cr, Rgb{250, 245, 230});
    cairo_fill(cr);
    roundedRect(cr, 18, 8, 56, 84, 6);
    setLinear(cr, 18, 0, 74, 0, palette::lighter(brown, 0.15), palette::darker(brown, 0.15));
    cairo_fill_preserve(cr);
    strokeWith(cr, palette::darker(brown, 0.4), 2);
    cairo_rectangle(cr, 18, 8, 8, 84);
    setColour(cr, palette::darker(brown, 0.3));
    cairo_fill(cr);
    // Its name in kana on a cream title panel across the cover, as a child's dictionary has it; condensed,
    // so that it stands as tall as the panel where the toggle is a small button.
    roundedRect(cr, 28, 26, 44, 40, 3);
    setColour(cr, Rgb{255, 240, 200});
    cairo_fill_preserve(cr);
    strokeWith(cr, Rgb{230, 180, 60}, 1.5);
    Lettering l;
    l.text = "じしょ";
    l.bold = true;
    l.fill = palette::darker(brown, 0.35);
    l.readable = 36;
    l.narrowest = kNarrowestCondensed;
    drawLettering(cr, l, Box{30, 30, 40, 32});
}

void paintHand(cairo_t* cr, const KeyFields&, double w, double h) {
    // Transparent around the hand: the picture is a mouse pointer.
    cairo_scale(cr, w / 32, h / 32);
    // Read from the last call: the upright hand is centred on the origin, turned 45 degrees to the
    // left and moved back, so the fingertip at (14.5, 2) ends up near (5.7, 7.9), towards the top
    // left.
    cairo_translate(cr, 16, 16);
    cairo_rotate(cr, -std::numbers::pi / 4);
    cairo_translate(cr, -16, -15);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    roundedRect(cr, 11, 24, 11, 7, 1);
    setColour(cr, palette::black);
    cairo_fill(cr);
    cairo_rectangle(cr, 18.5, 26.5, 2, 2);
    setColour(cr, Rgb{0, 220, 230});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 12.5, 5);
    // cairo_arc adds full turns to an end angle below the start, so pi to 0 passes over the top
    // and rounds the fingertip.
    cairo_arc(cr, 14.5, 4, 2, std::numbers::pi, 0);
    cairo_line_to(cr, 16.5, 13);
    cairo_curve_to(cr, 19, 12, 21, 12, 22, 13.5);
    cairo_curve_to(cr, 23.5, 13, 25, 14, 25, 16);
    cairo_line_to(cr, 25, 20);
    cairo_curve_to(cr, 25, 22, 23, 24, 22, 24);
    cairo_line_to(cr, 11, 24);
    cairo_curve_to(cr, 8, 21, 7, 18, 8, 15.5);
    cairo_line_to(cr, 10.5, 15);
    cairo_line_to(cr, 12.5, 16);
    cairo_close_path(cr);
    setColour(cr, palette::white);
    cairo_fill_preserve(cr);
    strokeWith(cr, palette::black, 1.1);
    cairo_move_to(cr, 19.5, 13);
    cairo_line_to(cr, 19.5, 16.5);
    cairo_move_to(cr, 22, 14);
    cairo_line_to(cr, 22, 17);
    strokeWith(cr, palette::black, 0.9);
}

// Skips the square so that a wide logo can use the picture's full width.
void paintLogo(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    logoIn(cr, f.number(1, 1), Box{0, 0, w, h});
}

void paintManualCover(cairo_t* cr, const KeyFields&, double w, double h) {
    fillAll(cr, palette::white);
    logoIn(cr, 1, Box{w * 0.05, h * 0.04, w * 0.9, h * 0.52});
    Lettering word = logoLettering("マニュアル");
    word.fill = Rgb{150, 70, 200};
    drawLettering(cr, word, Box{w * 0.1, h * 0.58, w * 0.8, h * 0.34});
}

void paintGreeting(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    std::string_view glyph = f.text(1);
    double m = std::min(w, h) * 0.06;
    // Without a glyph the text gets the whole width. For 400 by 100, m is 6 and split the smaller
    // of 100 and 120, so the emoji has an 88 by 88 box and the text starts at 106 and is 288 wide.
    double split = glyph.empty() ? 0 : std::min(h, w * 0.3);
    if (!glyph.empty()) {
        Lettering l;
        l.text = std::string(glyph);
        l.font = Font::Emoji;
        drawLettering(cr, l, Box{m, m, split - 2 * m, h - 2 * m});
    }
    rainbowLettering(cr, f.text(2), Box{split + m, m, w - split - 2 * m, h - 2 * m});
}

} // namespace art::detail

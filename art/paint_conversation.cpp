// Candy the dog in her poses, and a cast figure in baseball kit.
#include "art/canvas.h"
#include "art/keys.h"
#include "art/painters.h"
#include "art/palette.h"
#include "art/text.h"

#include <cmath>
#include <numbers>

namespace art::detail {

namespace {

// Paints a dog on a lawn in one of several poses, the same dog fitted into a caller's square, and
// a cast figure dressed for baseball. The dog is built from small part-drawing helpers around x =
// 0, facing right, with heights measured up from the ground line. Her two entry points then place,
// mirror or scale that one drawing through the cairo transform. Later shapes cover earlier ones,
// so the order of parts within a pose matters.
constexpr double pi = std::numbers::pi;
constexpr Rgb fur{228, 182, 120}, ear{150, 95, 50}, collar{225, 40, 60}, nose{40, 30, 30};
constexpr double ground = 86; // where her paws stand

// Strokes and so uses up the current path, leaving its colour, width and round cap set for what
// follows.
void stroke(cairo_t* cr, Rgb colour, double width) {
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void leg(cairo_t* cr, double x1, double y1, double x2, double y2) {
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    stroke(cr, palette::darker(fur, 0.1), 5);
}

// The head facing right with its centre at (x, y); `open` drops the jaw for a bark.
void head(cairo_t* cr, double x, double y, bool open, double earLift) {
    disc(cr, x, y, 9.5, fur);
    ellipsePath(cr, x + 8, y + 3, 7, 4.8);
    setColour(cr, palette::lighter(fur, 0.35));
    cairo_fill(cr);
    if (open) {
        cairo_move_to(cr, x + 5, y + 6);
        cairo_line_to(cr, x + 16, y + 4);
        cairo_line_to(cr, x + 14, y + 11);
        cairo_close_path(cr);
        setColour(cr, Rgb{150, 30, 40});
        cairo_fill(cr);
    }
    disc(cr, x + 14.5, y + 1.5, 2.2, nose);
    disc(cr, x + 3, y - 3, 1.7, nose);
    // Moving the origin to near the top of the ear makes earLift swing it about that point; the
    // restore brings back the coordinates the collar needs.
    cairo_save(cr);
    cairo_translate(cr, x - 4, y - 4);
    cairo_rotate(cr, 0.5 - earLift);
    ellipsePath(cr, 0, 5, 3.6, 7.5);
    setColour(cr, ear);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_move_to(cr, x - 6, y + 8);
    cairo_line_to(cr, x + 3, y + 10);
    stroke(cr, collar, 2.6);
}

// (dx, dy) leads from the root to the tip: when sitting, a root at (-8, 84) and an offset of (-14,
// -2) put the tip at (-22, 82).
void tail(cairo_t* cr, double x, double y, double dx, double dy) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + dx * 0.4, y + dy * 0.2, x + dx * 0.8, y + dy * 0.7, x + dx, y + dy);
    stroke(cr, fur, 4);
}

void body(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipsePath(cr, x, y, rx, ry);
    setColour(cr, fur);
    cairo_fill(cr);
}

void emoji(cairo_t* cr, const char* glyph, Box box) {
    Lettering l;
    l.text = glyph;
    l.font = Font::Emoji;
    drawLettering(cr, l, box);
}

// The dog facing right, centred on x = 0.
void drawDog(cairo_t* cr, std::string_view pose, int stride) {
    double g = ground;
    if (pose == "sitting") {
        tail(cr, -8, g - 2, -14, -2);
        cairo_save(cr);
        cairo_translate(cr, -1, g - 19);
        cairo_rotate(cr, -1.1);
        body(cr, 0, 0, 15, 10);
        cairo_restore(cr);
        disc(cr, -5, g - 8, 8.5, palette::darker(fur, 0.05));
        leg(cr, 6, g - 22, 6, g);
        leg(cr, 10, g - 22, 11, g);
        head(cr, 8, g - 40, false, 0);
        return;
    }
    if (pose == "running") {
        // Even strides stretch the legs out; odd ones gather them under her and raise body, tail,
        // head and leg tops by 3 units.
        bool reach = stride % 2 == 0;
        double lift = reach ? 0 : 3;
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, -36 - i * 2, g - 30 + i * 8);
            cairo_line_to(cr, -26 - i * 2, g - 30 + i * 8);
            stroke(cr, Rgb{150, 150, 160}, 1.6);
        }
        tail(cr, -15, g - 27 - lift, -13, -4);
        if (reach) {
            leg(cr, -11, g - 19, -23, g - 5);
            leg(cr, -7, g - 19, -17, g - 3);
            leg(cr, 9, g - 19, 21, g - 6);
            leg(cr, 13, g - 19, 25, g - 9);
        } else {
            leg(cr, -10, g - 22, -3, g - 4);
            leg(cr, -6, g - 22, 1, g - 5);
            leg(cr, 8, g - 22, 2, g - 5);
            leg(cr, 12, g - 22, 6, g - 4);
        }
        body(cr, 0, g - 24 - lift, 18, 9);
        head(cr, 19, g - 36 - lift, false, 0.9);
        return;
    }
    // Poses other than the two above end here, so an unknown name draws her standing; barking adds
    // the open jaw, turned ear, sound arcs and sweet to that same stance.
    bool barking = pose == "barking";
    tail(cr, -15, g - 26, -9, -13);
    leg(cr, -12, g - 18, -12, g);
    leg(cr, -7, g - 18, -7, g);
    leg(cr, 8, g - 18, 8, g);
    leg(cr, 13, g - 18, 13, g);
    body(cr, 0, g - 23, 18, 9.5);
    head(cr, 18, g - 37, barking, barking ? 0.4 : 0);
    if (barking) {
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, 36, g - 35, 5 + i * 4, -0.6, 0.6);
            stroke(cr, Rgb{120, 120, 130}, 1.5);
        }
        emoji(cr, "🍬", Box{30, g - 68, 22, 22});
    }
}

} // namespace

void paintDog(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, Rgb{205, 235, 255});
    enterSquare(cr, w, h);
    // The lawn has to reach past the square to the picture's sides: at 200 by 100, side is 1 and
    // margin 50, so it runs from -50 to 150.
    double side = std::min(w, h) / 100, margin = (w / side - 100) / 2;
    cairo_rectangle(cr, -margin, 76, 100 + 2 * margin, 40);
    setColour(cr, Rgb{120, 200, 90});
    cairo_fill(cr);
    if (f.text(5) == "kitten") { // standing on the lawn where she looks away from it
        Lettering kitten;
        kitten.text = "🐈";
        kitten.font = Font::Emoji;
        drawLettering(cr, kitten, Box{f.text(3) == "left" ? 74.0 : 4.0, 66, 22, 22});
    }
    double x = f.number(2, 50);
    // The translate comes before the flip so that she mirrors about her own centre; the kitten is
    // drawn earlier and so keeps its place.
    cairo_translate(cr, x, 0);
    if (f.text(3) == "left") cairo_scale(cr, -1, 1);
    drawDog(cr, f.text(1), f.number(4, 0));
}

// Transforms apply last to first: her middle moves to the origin, is scaled so that 61 units take
// 92% of the side, and lands in the square's centre. A side of 122 gives a scale of 1.84. The save
// and restore keep the caller's coordinates.
void candyInSquare(cairo_t* cr, double x, double y, double side) {
    // Standing, she spans about 61 by 50 units: from her tail at -25 to her nose at 36, her ears to her paws.
    constexpr double width = 61, middleX = 5.5, middleY = ground - 25;
    cairo_save(cr);
    cairo_translate(cr, x + side / 2, y + side / 2);
    double scale = side * 0.92 / width;
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -middleX, -middleY);
    drawDog(cr, "standing", 0);
    cairo_restore(cr);
}

void paintBaseballKit(cairo_t* cr, const KeyFields& f, double w, double h) {
    // The figure clears the picture to white and enters the square itself, so it goes first, and
    // the restore stops its scaling from being applied twice.
    cairo_save(cr);
    paintCharacter(cr, KeyFields(character(f.number(1, 1), Mood::Open)), w, h);
    cairo_restore(cr);
    enterSquare(cr, w, h);
    constexpr Rgb cap{30, 50, 130};
    // The bat over the shoulder, behind the cap's brim.
    cairo_move_to(cr, 78, 96);
    cairo_line_to(cr, 94, 40);
    stroke(cr, Rgb{190, 130, 60}, 7);
    cairo_move_to(cr, 77, 99);
    cairo_line_to(cr, 80, 88);
    stroke(cr, Rgb{120, 75, 30}, 4.5);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 38, 28, pi, 2 * pi);
    cairo_close_path(cr);
    setColour(cr, cap);
    cairo_fill(cr);
    ellipsePath(cr, 66, 38, 20, 4);
    setColour(cr, palette::darker(cap, 0.3));
    cairo_fill(cr);
    disc(cr, 50, 22, 5, palette::white);
    Lettering number;
    number.text = std::to_string(f.number(2, 10));
    number.bold = true;
    number.fill = palette::white;
    number.outline = cap;
    number.outlineWidth = 0.06;
    drawLettering(cr, number, Box{36, 86, 28, 14});
}

} // namespace art::detail

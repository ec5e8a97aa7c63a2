// The flag boy and the single flags (art::flagBoy and the others of art/flag_keys.h), on a pale sky so that
// the white flag shows.
#include "art/canvas.h"
#include "art/painters.h"
#include "art/palette.h"

#include <cmath>
#include <numbers>

namespace art::detail {

namespace {

constexpr double pi = std::numbers::pi;
constexpr Rgb kSky{232, 245, 255};
constexpr Rgb kGround{200, 232, 170};
constexpr Rgb kRedCloth{225, 35, 45};
constexpr Rgb kWhiteCloth{255, 255, 255};
constexpr Rgb kPole{150, 100, 50};
constexpr Rgb kKnob{240, 190, 40};
constexpr Rgb kShirt{255, 175, 40};
constexpr Rgb kTrousers{50, 80, 160};
constexpr Rgb kHair{60, 40, 30};

void outlined(cairo_t* cr, Rgb fill, Rgb rim, double width) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    setColour(cr, rim);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

Rgb clothOf(std::string_view colour) {
    return colour == "white" ? kWhiteCloth : kRedCloth;
}

Rgb rimOf(Rgb cloth) {
    return cloth == kWhiteCloth ? Rgb{130, 130, 145} : palette::darker(cloth, 0.35);
}

// A flag gripped at (x, y): its pole `length` long at `angle` (0 straight up, clockwise positive), the
// cloth at the far end towards `side` (+1 to the pole's right before turning, -1 to its left).
void flag(cairo_t* cr, double x, double y, double angle, double length, Rgb cloth, int side) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 0, 5);
    cairo_line_to(cr, 0, -length);
    setColour(cr, kPole);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    double w = side * length * 0.7, h = length * 0.48, top = -length + 1;
    cairo_move_to(cr, 0, top);
    cairo_curve_to(cr, w * 0.35, top - 3, w * 0.65, top + 3, w, top);
    cairo_line_to(cr, w, top + h);
    cairo_curve_to(cr, w * 0.65, top + h + 3, w * 0.35, top + h - 3, 0, top + h);
    cairo_close_path(cr);
    outlined(cr, cloth, rimOf(cloth), 1.2);
    disc(cr, 0, -length - 1.5, 2.2, kKnob);
    cairo_restore(cr);
}

void hand(cairo_t* cr, double x, double y) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 3.6, 0, 2 * pi);
    outlined(cr, palette::skin, palette::darker(palette::skin, 0.3), 0.8);
}

// A curved arrow from angle a0 to a1 round (cx, cy), showing a swing.
void swing(cairo_t* cr, double cx, double cy, double r, double a0, double a1) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    if (a1 > a0)
        cairo_arc(cr, cx, cy, r, a0, a1);
    else
        cairo_arc_negative(cr, cx, cy, r, a0, a1);
    setColour(cr, Rgb{70, 120, 230});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    double ex = cx + r * std::cos(a1), ey = cy + r * std::sin(a1);
    double tangent = a1 + (a1 > a0 ? pi / 2 : -pi / 2);
    double tx = std::cos(tangent), ty = std::sin(tangent);
    cairo_move_to(cr, ex + tx * 7, ey + ty * 7);
    cairo_line_to(cr, ex - ty * 5, ey + tx * 5);
    cairo_line_to(cr, ex + ty * 5, ey - tx * 5);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void backdrop(cairo_t* cr, double w, double h) {
    fillAll(cr, kSky);
    enterSquare(cr, w, h);
    cairo_rectangle(cr, -200, 90, 500, 200);
    setColour(cr, kGround);
    cairo_fill(cr);
}

// One arm from the shoulder to the hand, in the shirt's sleeve, and the flag it holds.
void arm(cairo_t* cr, double shoulderX, bool up, int outward, Rgb cloth) {
    double handX = shoulderX + outward * (up ? 16 : 15), handY = up ? 22 : 72;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, shoulderX, 49);
    cairo_line_to(cr, handX, handY);
    setColour(cr, kShirt);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // Up, the pole leans out; down, it points out and down with the cloth hanging from its far end.
    double angle = up ? outward * 0.3 : pi - outward * 0.75;
    flag(cr, handX, handY, angle, up ? 26 : 20, cloth, up ? outward : -outward);
    hand(cr, handX, handY);
}

} // namespace

void paintFlagBoy(cairo_t* cr, const KeyFields& f, double w, double h) {
    backdrop(cr, w, h);
    // The boy a little smaller than the square, so that his flags stay inside it up and down.
    cairo_translate(cr, 50, 92);
    cairo_scale(cr, 0.8, 0.8);
    cairo_translate(cr, -50, -92);
    // Legs and shoes, the body, then the head with a smile.
    for (double x : {42.0, 52.0}) {
        roundedRect(cr, x, 70, 7, 20, 2.5);
        setColour(cr, kTrousers);
        cairo_fill(cr);
        roundedRect(cr, x - 1, 88, 9, 5, 2);
        setColour(cr, palette::ink);
        cairo_fill(cr);
    }
    roundedRect(cr, 37, 43, 26, 31, 7);
    setColour(cr, kShirt);
    cairo_fill(cr);
    disc(cr, 50, 30, 13, palette::skin);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 28, 13.5, pi * 1.02, pi * 1.98);
    cairo_close_path(cr);
    setColour(cr, kHair);
    cairo_fill(cr);
    for (double x : {45.0, 55.0})
        disc(cr, x, 30, 1.6, palette::ink);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 33, 5, 0.2 * pi, 0.8 * pi);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);

    arm(cr, 38, f.number(1, 0) != 0, -1, kRedCloth);
    arm(cr, 62, f.number(2, 0) != 0, +1, kWhiteCloth);
}

void paintFlag(cairo_t* cr, const KeyFields& f, double w, double h) {
    backdrop(cr, w, h);
    std::string_view pose = f.text(1);
    if (pose == "crossed") {
        flag(cr, 42, 84, 0.5, 48, kRedCloth, 1);
        flag(cr, 58, 84, -0.5, 48, kWhiteCloth, -1);
        hand(cr, 42, 84);
        hand(cr, 58, 84);
        return;
    }
    Rgb cloth = clothOf(f.text(2));
    bool up = f.number(3, 1) != 0;
    // Up, the hand holds the flag low and it stands; down, the hand is high and the flag hangs from it.
    double gripX = up ? 58 : 52, gripY = up ? 80 : 18;
    if (pose == "swung") {
        // From the flag lying out to the left round to where it stands or hangs now.
        double r = 44;
        if (up)
            swing(cr, gripX, gripY, r, pi, 1.5 * pi - 0.45);
        else
            swing(cr, gripX, gripY, r, pi, 0.5 * pi + 0.45);
    }
    flag(cr, gripX, gripY, up ? -0.12 : pi + 0.12, 50, cloth, up ? 1 : -1);
    hand(cr, gripX, gripY);
}

} // namespace art::detail

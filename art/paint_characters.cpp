// The five lesson characters, and Hiroshi of the conversations, as friendly head-and-shoulders figures, told
// apart by hair, colour and skin; no name is written on them (the screens give names in their labels).
#include "art/canvas.h"
#include "art/keys.h"
#include "art/painters.h"
#include "art/palette.h"
#include "art/text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::detail {

namespace {

// Paints one head-and-shoulders figure in a 100-unit square from a person number and a mood. The
// number picks a row of the cast table, which steers hair, shirt, skin and glasses; the mood
// steers eyes, brows, mouth and, for some, a sign beside the head. Depth comes from painting
// order: back hair, body, ears, face, front hair, features, then glasses. The helpers share the
// cairo context and lean on the colour, line width and cap left by earlier calls, so moving a call
// can change later strokes.
constexpr double pi = std::numbers::pi;

// Each style is drawn in two halves, by backHair behind the face and frontHair over it; Short,
// Curly and Spiky have no back half and take the default there.
enum class Hair { Long, Short, Ponytail, Curly, Pigtails, Spiky };

// The cast table fills these fields by position, so their order must match its rows; glasses comes
// last with a default so that rows can leave it out.
struct Look {
    Hair hair;
    Rgb hairColour, shirt, skin;
    bool glasses = false;
};

// Indexed by person number minus one, so the order of rows is the numbering, and the table needs a
// row for every number up to kHiroshi, the upper bound of the clamp in paintCharacter.
constexpr Look cast[] = {
    {Hair::Long, {125, 70, 35}, {240, 95, 150}, {255, 220, 190}},
    {Hair::Short, {215, 165, 60}, {40, 120, 230}, {255, 215, 180}},
    {Hair::Ponytail, {225, 110, 35}, {245, 190, 20}, {255, 225, 200}},
    {Hair::Curly, {45, 35, 30}, {40, 165, 80}, {190, 130, 90}},
    {Hair::Pigtails, {30, 30, 40}, {150, 90, 210}, {255, 222, 195}},
    {Hair::Spiky, {25, 25, 30}, {235, 70, 45}, {250, 210, 170}, true}, // Hiroshi
};

void backHair(cairo_t* cr, const Look& look) {
    setColour(cr, look.hairColour);
    switch (look.hair) {
    case Hair::Long:
        roundedRect(cr, 21, 22, 58, 56, 16);
        cairo_fill(cr);
        break;
    case Hair::Ponytail:
        cairo_save(cr);
        // The unit circle becomes a tilted ellipse of 9 by 19. Restoring before the fill undoes
        // the transform but keeps the path, which cairo has already stored in place.
        cairo_translate(cr, 79, 44);
        cairo_rotate(cr, -0.5);
        cairo_scale(cr, 9, 19);
        cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
        cairo_restore(cr);
        cairo_fill(cr);
        disc(cr, 74, 30, 4, Rgb{255, 80, 120});
        break;
    case Hair::Pigtails:
        roundedRect(cr, 22, 22, 56, 44, 14);
        cairo_fill(cr);
        disc(cr, 19, 58, 9, look.hairColour);
        disc(cr, 81, 58, 9, look.hairColour);
        disc(cr, 24, 50, 3.5, Rgb{255, 210, 40});
        disc(cr, 76, 50, 3.5, Rgb{255, 210, 40});
        break;
    default:
        break;
    }
}

// Fills a cap made of an arc over the crown, closed by two curves along the fringe, then adds the
// extras of the style. A fringe of 34 rather than 38 lifts the hairline, whose middle then lies at
// y 32 instead of 36. The tuft and the spikes set no colour and rely on the hair colour set for
// the cap.
void frontHair(cairo_t* cr, const Look& look) {
    cairo_new_path(cr);
    cairo_arc(cr, 50, 44, 27.5, pi, 2 * pi);
    bool boy = look.hair == Hair::Short || look.hair == Hair::Curly || look.hair == Hair::Spiky;
    double fringe = boy ? 34 : 38;
    cairo_curve_to(cr, 72, fringe - 6, 62, fringe + 2, 50, fringe - 2);
    cairo_curve_to(cr, 40, fringe + 3, 28, fringe - 4, 22.5, 44);
    cairo_close_path(cr);
    setColour(cr, look.hairColour);
    cairo_fill(cr);
    if (look.hair == Hair::Curly)
        for (int i = 0; i < 7; ++i)
            disc(cr, 27 + i * 7.7, 20 + std::abs(i - 3) * 2.2, 5, look.hairColour);
    if (look.hair == Hair::Short) {
        cairo_move_to(cr, 44, 18);
        cairo_line_to(cr, 50, 9);
        cairo_line_to(cr, 54, 18);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    if (look.hair == Hair::Spiky) {
        for (int i = 0; i < 6; ++i) {
            double x = 24 + i * 10.4;
            cairo_move_to(cr, x - 5, 26);
            // The tips form an arch: i = 0 peaks at 8 + 2.5 * 2.4 = 14, while i = 2 and 3 peak at
            // 9.2.
            cairo_line_to(cr, x + 1, 8 + std::abs(i - 2.5) * 2.4);
            cairo_line_to(cr, x + 7, 26);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
    }
    if (look.hair == Hair::Long) {
        cairo_move_to(cr, 60, 20);
        cairo_line_to(cr, 70, 14);
        cairo_line_to(cr, 72, 24);
        cairo_close_path(cr);
        cairo_move_to(cr, 60, 20);
        cairo_line_to(cr, 68, 28);
        cairo_line_to(cr, 58, 28);
        cairo_close_path(cr);
        setColour(cr, Rgb{235, 40, 70});
        cairo_fill(cr);
    }
}

// A sign beside the head: a question, a surprise, anger.
void mark(cairo_t* cr, const char* text, Rgb colour, Font font = Font::Gothic) {
    Lettering l;
    l.text = text;
    l.font = font;
    l.fill = colour;
    l.outline = palette::white;
    l.outlineWidth = 0.08;
    drawLettering(cr, l, Box{78, 2, 20, 30});
}

// Larger y is lower, so inner ends below the outer ones frown (Cross passes 41 and 36) and raised
// inner ends look sad (Crying passes 38 and 41). Colour, width and cap are the caller's.
void brows(cairo_t* cr, double innerY, double outerY) {
    cairo_move_to(cr, 34, outerY);
    cairo_line_to(cr, 45, innerY);
    cairo_move_to(cr, 66, outerY);
    cairo_line_to(cr, 55, innerY);
    cairo_stroke(cr);
}

void eyes(cairo_t* cr, Mood mood) {
    Rgb ink = palette::ink;
    for (double x : {40.0, 60.0}) {
        if (mood == Mood::Crying) { // squeezed shut
            cairo_arc(cr, x, 49, 4, 1.1 * pi, 1.9 * pi);
            setColour(cr, ink);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
            continue;
        }
        double grow = mood == Mood::Amazed ? 1.35 : 1;
        if (mood == Mood::Amazed) {
            ellipsePath(cr, x, 47, 5, 6.2);
            setColour(cr, palette::white);
            cairo_fill_preserve(cr);
            setColour(cr, ink);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        ellipsePath(cr, x, 47, 3 * grow * 0.8, 4.2 * grow * 0.8);
        setColour(cr, ink);
        cairo_fill(cr);
        disc(cr, x + 1, 45.5, 1.1, palette::white);
    }
}

void tears(cairo_t* cr) {
    for (double side : {-1.0, 1.0}) {
        double x = 50 + side * 10;
        cairo_move_to(cr, x - 2.5, 51);
        cairo_curve_to(cr, x + side * 2 - 3, 60, x + side * 5 - 3, 66, x + side * 4, 72);
        cairo_line_to(cr, x + side * 4 + 3, 71);
        cairo_curve_to(cr, x + side * 6, 64, x + side * 3 + 2, 58, x + 2.5, 51);
        cairo_close_path(cr);
        setColour(cr, Rgb{90, 170, 255}, 0.8);
        cairo_fill(cr);
        ellipsePath(cr, x + side * 13, 66, 2.4, 3.4);
        cairo_fill(cr);
    }
}

void faceFeatures(cairo_t* cr, Mood mood) {
    Rgb ink = palette::ink;
    // The eyes go first because they change the colour and line width; the ink, the 2.2 width and
    // the round cap set below are what the mouths and brows then use.
    eyes(cr, mood);
    double blush = mood == Mood::Cross ? 0.8 : 0.45;
    disc(cr, 32, 56, 4.2, Rgb{255, 120, 120}, blush);
    disc(cr, 68, 56, 4.2, Rgb{255, 120, 120}, blush);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, ink);
    cairo_set_line_width(cr, 2.2);
    switch (mood) {
    case Mood::Closed:
        cairo_arc(cr, 50, 54, 9, 0.22 * pi, 0.78 * pi);
        cairo_stroke(cr);
        break;
    case Mood::Open:
        ellipsePath(cr, 50, 60, 7, 6);
        setColour(cr, Rgb{150, 30, 40});
        cairo_fill(cr);
        disc(cr, 50, 63, 3.5, Rgb{250, 120, 140});
        break;
    case Mood::Puzzled:
        cairo_move_to(cr, 43, 61);
        cairo_curve_to(cr, 47, 57, 51, 64, 57, 59);
        cairo_stroke(cr);
        cairo_move_to(cr, 35, 37);
        cairo_line_to(cr, 44, 35);
        cairo_move_to(cr, 56, 39);
        cairo_line_to(cr, 65, 39);
        cairo_stroke(cr);
        mark(cr, "?", Rgb{255, 120, 0});
        break;
    case Mood::Amazed: // eyes wide, mouth a round O
        ellipsePath(cr, 50, 62, 4.5, 6);
        setColour(cr, Rgb{150, 30, 40});
        cairo_fill(cr);
        mark(cr, "!", Rgb{255, 120, 0});
        break;
    case Mood::Cross: // brows down to the middle, the mouth turned down
        cairo_set_line_width(cr, 2.8);
        brows(cr, 41, 36);
        cairo_set_line_width(cr, 2.2);
        cairo_arc(cr, 50, 66, 7, 1.2 * pi, 1.8 * pi);
        cairo_stroke(cr);
        mark(cr, "💢", Rgb{230, 40, 40}, Font::Emoji);
        break;
    case Mood::Crying: // tears down both cheeks, a wobbling open mouth
        // Brows must precede the tears, which switch the colour from ink to blue.
        brows(cr, 38, 41);
        tears(cr);
        cairo_move_to(cr, 42, 62);
        cairo_curve_to(cr, 45, 57, 48, 60, 50, 58);
        cairo_curve_to(cr, 52, 60, 55, 57, 58, 62);
        cairo_curve_to(cr, 54, 66, 46, 66, 42, 62);
        cairo_close_path(cr);
        setColour(cr, Rgb{150, 30, 40});
        cairo_fill(cr);
        break;
    }
}

} // namespace

// Clears the whole picture to white and stays in the square's coordinates on return, so a caller
// that draws more in its own coordinates wraps the call in cairo_save and cairo_restore, as
// paintBaseballKit does.
void paintCharacter(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    enterSquare(cr, w, h);
    // A missing number gives 1; 0 also becomes 1, and numbers past kHiroshi become kHiroshi,
    // before the step down to a zero-based index.
    const Look& look = cast[std::clamp(f.number(1, 1), 1, kHiroshi) - 1];
    Mood mood = moodNamed(f.text(2));

    backHair(cr, look);
    roundedRect(cr, 14, 78, 72, 40, 18);
    setColour(cr, look.shirt);
    cairo_fill(cr);
    cairo_rectangle(cr, 44, 64, 12, 16);
    setColour(cr, palette::darker(look.skin, 0.08));
    cairo_fill(cr);
    cairo_move_to(cr, 40, 78);
    cairo_line_to(cr, 50, 86);
    cairo_line_to(cr, 60, 78);
    cairo_close_path(cr);
    setColour(cr, palette::lighter(look.shirt, 0.7));
    cairo_fill(cr);
    // Ears sit on the edge of the face disc, which covers their inner halves because it is painted
    // next.
    disc(cr, 23.5, 48, 5, look.skin);
    disc(cr, 76.5, 48, 5, look.skin);
    disc(cr, 50, 46, 26.5, look.skin);
    frontHair(cr, look);
    faceFeatures(cr, mood);
    if (look.glasses) {
        for (double x : {40.0, 60.0}) {
            roundedRect(cr, x - 7, 42, 14, 11, 3);
            setColour(cr, Rgb{60, 60, 70});
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, 47, 46);
        cairo_line_to(cr, 53, 46);
        cairo_stroke(cr);
    }
}

} // namespace art::detail

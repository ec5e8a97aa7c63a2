// A cast member among things (art::castAmong): the arrangement first, then the figure in its square.
#include "art/arrangement_keys.h"
#include "art/canvas.h"
#include "art/keys.h"
#include "art/painters.h"

#include <algorithm>
#include <string>

namespace art::detail {

void paintCastAmong(cairo_t* cr, const KeyFields& f, double w, double h) {
    cairo_save(cr);
    paintArrangement(cr, KeyFields(arrangement(f.text(6))), w, h);
    cairo_restore(cr);

    std::string_view moodName = f.text(2);
    Mood mood = moodName == "open" ? Mood::Open : moodName == "puzzled" ? Mood::Puzzled : Mood::Closed;
    double side = std::clamp(f.real(5, 60), 1.0, 100.0);
    enterSquare(cr, w, h);
    cairo_translate(cr, f.real(3, 50) - side / 2, f.real(4, 50) - side / 2);
    cairo_rectangle(cr, 0, 0, side, side);
    cairo_clip(cr);
    paintCharacter(cr, KeyFields(character(std::clamp(f.number(1, 1), 1, 5), mood)), side, side);
}

} // namespace art::detail

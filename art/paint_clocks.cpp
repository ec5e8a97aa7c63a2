// The spinning clock: the dial of the clock faces with its hands blurred round.
#include "art/canvas.h"
#include "art/painters.h"
#include "art/palette.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::detail {

namespace {

constexpr double pi = std::numbers::pi;

// A pale fan behind a hand, from where it was a moment ago to where it is.
void sweep(cairo_t* cr, double from, double to, double radius) {
    cairo_move_to(cr, 50, 56);
    cairo_arc(cr, 50, 56, radius, from - pi / 2, to - pi / 2);
    cairo_close_path(cr);
    setColour(cr, Rgb{120, 150, 220}, 0.35);
    cairo_fill(cr);
}

} // namespace

void paintClockSpin(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    enterSquare(cr, w, h);
    clockDial(cr);
    int frame = std::clamp(f.number(1, 0), 0, 6);
    if (frame > 0) {
        // The minute hand races round, the hour hand follows slowly; ghosts trail behind both.
        double minute = frame * 0.8 * pi, hour = frame * 0.3 * pi;
        sweep(cr, minute - 0.7 * pi, minute, kClockMinuteHand);
        for (int ghost = 3; ghost >= 1; --ghost)
            clockHands(cr, hour - ghost * 0.05 * pi, minute - ghost * 0.2 * pi, 0.45 - ghost * 0.1);
        clockHands(cr, hour, minute, 1);
    }
    clockPin(cr);
}

} // namespace art::detail

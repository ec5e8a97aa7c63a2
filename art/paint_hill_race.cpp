// The hill race: the hill with its sky, slope, stepping stones and goal board, and the small runner.
#include "art/canvas.h"
#include "art/painters.h"
#include "art/palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace art::detail {

namespace {

constexpr double tau = 2 * std::numbers::pi;

struct Point {
    double x = 0, y = 0;
};

Point lerp(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The puffs gather in one path that is filled once, so the see-through white stays even where they
// overlap.
void cloud(cairo_t* cr, double x, double y, double size) {
    for (auto [dx, dy, r] :
         {std::array{0.0, 0.0, 0.5}, {0.45, -0.2, 0.45}, {0.9, 0.0, 0.45}, {0.45, 0.15, 0.4}})
        ellipsePath(cr, x + dx * size, y + dy * size, r * size, r * size * 0.8);
    setColour(cr, palette::white, 0.9);
    cairo_fill(cr);
}

// The ground line through every point, smoothed (Catmull-Rom), as the current path's continuation.
void groundLine(cairo_t* cr, const std::vector<Point>& p) {
    // The caller must already have moved to p[0]: each pass adds only the curve from p[i] to p[i +
    // 1].
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        Point before = p[i == 0 ? 0 : i - 1], after = p[std::min(i + 2, p.size() - 1)];
        // Both curves that meet at a point take their direction from the line between its
        // neighbours, so there is no kink. With (0, 100), (60, 80) and (120, 70), the first curve
        // reaches the middle point from (40, 85) and the second leaves it towards (80, 75).
        Point c1{p[i].x + (p[i + 1].x - before.x) / 6, p[i].y + (p[i + 1].y - before.y) / 6};
        Point c2{p[i + 1].x - (after.x - p[i].x) / 6, p[i + 1].y - (after.y - p[i].y) / 6};
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p[i + 1].x, p[i + 1].y);
    }
}

// Where the ground lies at x, read off the line between the points.
double groundAt(const std::vector<Point>& p, double x) {
    // The points must run from left to right, as the first segment ending at or beyond x is taken.
    // An x left of the first point follows that segment backwards, and one right of the last gets
    // the last height.
    for (size_t i = 0; i + 1 < p.size(); ++i)
        if (x <= p[i + 1].x) {
            double span = p[i + 1].x - p[i].x;
            return span <= 0 ? p[i + 1].y : lerp(p[i], p[i + 1], (x - p[i].x) / span).y;
        }
    return p.back().y;
}

void goalBoard(cairo_t* cr, double left, double top, double width, double height,
               const std::vector<Point>& ground) {
    Rgb wood{150, 95, 45};
    for (double x : {left + width * 0.2, left + width * 0.8}) {
        // Each post starts at the board's middle, which the board painted afterwards covers, and
        // ends 4 units below the ground line: with top 8, height 33 and ground at 70 it runs from
        // 24.5 to 74.
        cairo_rectangle(cr, x - 3, top + height / 2, 6, groundAt(ground, x) + 4 - (top + height / 2));
        setColour(cr, wood);
        cairo_fill(cr);
    }
    roundedRect(cr, left, top, width, height, 6);
    setColour(cr, palette::white);
    cairo_fill_preserve(cr);
    setColour(cr, palette::red);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

} // namespace

void paintHill(cairo_t* cr, const KeyFields& f, double w, double h) {
    double frameW = std::max(1, f.number(1, 697)), frameH = std::max(1, f.number(2, 233));
    // From here on everything is in the frame's own units, whatever the picture's size; the lower
    // limit of 1 keeps a zero frame size from dividing.
    cairo_scale(cr, w / frameW, h / frameH);
    std::vector<Point> ground;
    // Fields from 7 on are x, y pairs; a last x without its y is left out.
    for (size_t i = 7; i + 1 < f.size(); i += 2)
        ground.push_back({double(f.number(i, 0)), double(f.number(i + 1, 0))});
    if (ground.empty()) ground = {{0, frameH * 0.8}, {frameW, frameH * 0.3}};

    setLinear(cr, 0, 0, 0, frameH, Rgb{140, 200, 250}, Rgb{225, 242, 255});
    cairo_paint(cr);
    ellipsePath(cr, 36, 34, 20, 20);
    setColour(cr, Rgb{255, 205, 40});
    cairo_fill(cr);
    cloud(cr, 110, 34, 34);
    cloud(cr, 290, 26, 28);

    // The slope runs on past the first and the last step to the picture's edges.
    std::vector<Point> line = ground;
    Point first = ground.front(), last = ground.back();
    // Leftwards the slope between the first two steps is carried on to x = 0: steps (40, 200) and
    // (100, 170) give -0.5 per unit, so the line starts at (0, 220). A single step gives a level
    // line, and the limit of 1 avoids dividing by zero.
    double rise = ground.size() > 1 ? (ground[1].y - first.y) / std::max(1.0, ground[1].x - first.x) : 0;
    line.insert(line.begin(), Point{0, first.y - rise * first.x});
    line.push_back(Point{std::max(frameW, last.x), last.y});

    cairo_move_to(cr, 0, frameH);
    cairo_line_to(cr, line.front().x, line.front().y);
    groundLine(cr, line);
    cairo_line_to(cr, line.back().x, frameH);
    cairo_close_path(cr);
    setLinear(cr, 0, 40, 0, frameH, Rgb{125, 205, 90}, Rgb{60, 145, 55});
    cairo_fill(cr);
    // The crest is traced again as an open path, since stroking the closed one would also outline
    // the sides and the bottom.
    cairo_move_to(cr, line.front().x, line.front().y);
    groundLine(cr, line);
    setColour(cr, Rgb{50, 125, 45});
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);

    // Tufts of grass under the line, and a flat stone under each step.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double x = 20; x < frameW; x += 46) {
        double y = groundAt(line, x) + 14;
        for (double dx : {-4.0, 0.0, 4.0}) {
            cairo_move_to(cr, x + dx * 0.5, y);
            cairo_line_to(cr, x + dx, y - 8);
        }
    }
    setColour(cr, Rgb{40, 110, 40});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (Point p : ground) {
        ellipsePath(cr, p.x, p.y + 2, 15, 4.5);
        setColour(cr, Rgb{175, 150, 115});
        cairo_fill(cr);
    }

    goalBoard(cr, f.number(3, 568), f.number(4, 8), f.number(5, 97), f.number(6, 33), line);
}

namespace {

// The start is not stored: it is the pose's hip for a leg and a point just under the neck for an
// arm.
struct Limb {
    Point joint, end;
};

/// A pose of the runner in the 100-unit square, facing right: its back limbs first.
struct Pose {
    Point head, neck, hip;
    Limb backArm, frontArm, backLeg, frontLeg;
};

// clang-format off
constexpr Pose kRunFirst{{58, 18}, {55, 31}, {48, 60},
                         {{40, 46}, {32, 56}}, {{66, 44}, {74, 34}},
                         {{40, 78}, {24, 86}}, {{62, 74}, {70, 95}}};
// The opposite stride to the first: the back arm is now forward and the front arm behind, while
// the back foot is down at y 95 and the front one lifted to 86.
constexpr Pose kRunSecond{{58, 18}, {55, 31}, {49, 60},
                          {{64, 46}, {72, 38}}, {{42, 46}, {34, 56}},
                          {{47, 78}, {45, 95}}, {{66, 68}, {60, 86}}};
constexpr Pose kJump{{50, 20}, {50, 33}, {50, 62},
                     {{36, 24}, {28, 6}}, {{64, 24}, {72, 6}},
                     {{40, 78}, {34, 94}}, {{60, 78}, {66, 94}}};
constexpr Pose kSprawled{{50, 20}, {50, 33}, {50, 62},
                         {{34, 40}, {18, 44}}, {{66, 40}, {82, 44}},
                         {{38, 78}, {26, 94}}, {{62, 78}, {74, 94}}};
// clang-format on

void limb(cairo_t* cr, Point from, const Limb& l, Rgb colour, double width) {
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, l.joint.x, l.joint.y);
    cairo_line_to(cr, l.end.x, l.end.y);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void shoe(cairo_t* cr, const Limb& leg) {
    ellipsePath(cr, leg.end.x + 2, leg.end.y, 5.5, 3.5);
    setColour(cr, Rgb{50, 50, 60});
    cairo_fill(cr);
}

// Painted from back to front, so that the body covers the upper ends of the darker back limbs and
// the front limbs lie over the body.
void paintPose(cairo_t* cr, const Pose& p) {
    Rgb skin = palette::skin, shade = palette::darker(palette::skin, 0.15);
    Rgb shirt{230, 60, 55}, shorts{40, 80, 190};
    Point shoulder{p.neck.x, p.neck.y + 4};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    limb(cr, shoulder, p.backArm, shade, 6);
    limb(cr, p.hip, p.backLeg, shade, 7.5);
    shoe(cr, p.backLeg);
    // The shirt and the shorts: a thick stroke from the neck to the hip, the lower part blue.
    cairo_move_to(cr, p.neck.x, p.neck.y + 2);
    cairo_line_to(cr, p.hip.x, p.hip.y - 4);
    setColour(cr, shirt);
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    ellipsePath(cr, p.hip.x, p.hip.y - 1, 9, 7);
    setColour(cr, shorts);
    cairo_fill(cr);
    limb(cr, p.hip, p.frontLeg, skin, 7.5);
    shoe(cr, p.frontLeg);
    limb(cr, shoulder, p.frontArm, skin, 6);
    // The head, its hair over the top and the back, an eye looking the way it runs.
    ellipsePath(cr, p.head.x, p.head.y, 12, 12);
    setColour(cr, skin);
    cairo_fill_preserve(cr);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    // Angles grow clockwise here, as y points down: the arc runs from the lower left over the top
    // to the upper right, and its closing chord leaves the face bare.
    cairo_arc(cr, p.head.x, p.head.y, 12.5, 0.42 * tau, 0.88 * tau);
    cairo_close_path(cr);
    setColour(cr, Rgb{95, 55, 30});
    cairo_fill(cr);
    ellipsePath(cr, p.head.x + 5, p.head.y + 1, 1.8, 2.2);
    setColour(cr, palette::ink);
    cairo_fill(cr);
}

} // namespace

void paintRunner(cairo_t* cr, const KeyFields& f, double w, double h) {
    enterSquare(cr, w, h);
    switch (f.number(1, 1)) {
    case 0: // fallen: upside down, its head on the ground
        // The two calls together turn y into 100 - y, so the head at 20 is drawn at 80; scaling
        // first would move the figure out above the square.
        cairo_translate(cr, 0, 100);
        cairo_scale(cr, 1, -1);
        paintPose(cr, kSprawled);
        break;
    case 2:
        paintPose(cr, kRunSecond);
        break;
    case 3:
        paintPose(cr, kJump);
        break;
    default:
        paintPose(cr, kRunFirst);
    }
}

} // namespace art::detail

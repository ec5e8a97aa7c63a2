/*
 * Owns a Cairo surface with its context, and supplies the paths, colours, gradients and bitmap
 * painting that draw on such a context. The routines work on whatever transform and clip the
 * context holds; some only build a path or set a source, leaving the caller to fill or stroke.
 * When drawing is done, the pixels are copied out as a Bitmap.
 */
#include "art/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace art::detail {

// A size below 1 becomes 1, so the bitmap has at least one pixel.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Bitmap Canvas::toBitmap() const {
    // Cairo may hold back drawing, so it is flushed before the memory is read directly.
    cairo_surface_flush(surface_);
    Bitmap out{width_, height_, std::vector<uint32_t>(static_cast<size_t>(width_) * height_)};
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    // Copied row by row, since Cairo's stride may be wider than the bitmap's.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&out.pixels[static_cast<size_t>(y) * width_], data + static_cast<size_t>(y) * stride,
                    static_cast<size_t>(width_) * 4);
    return out;
}

// The transform and clip stay in force until the caller restores the context. Moving before
// scaling keeps left and top in bitmap pixels: with left 10 and scaleX 2, x = 5 lands at 20.
void enterPlacement(cairo_t* cr, const Placement& placed, int width, int height) {
    cairo_translate(cr, placed.left, placed.top);
    cairo_scale(cr, placed.scaleX, placed.scaleY);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
}

void setColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

namespace {

void addStops(cairo_pattern_t* p, Rgb from, Rgb to) {
    cairo_pattern_add_color_stop_rgb(p, 0, from.r / 255.0, from.g / 255.0, from.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, to.r / 255.0, to.g / 255.0, to.b / 255.0);
}

} // namespace

void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb from, Rgb to) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStops(p, from, to);
    cairo_set_source(cr, p);
    // The context holds its own reference, so this gives up only ours.
    cairo_pattern_destroy(p);
}

void setRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1, Rgb inner,
               Rgb outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
    addStops(p, inner, outer);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Capped at half the shorter side so the corners cannot overlap: a 40 by 10 box with radius 8
    // gets 5.
    double r = std::min({radius, w / 2, h / 2});
    constexpr double quarter = std::numbers::pi / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -quarter, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, quarter);
    cairo_arc(cr, x + r, y + h - r, r, quarter, 2 * quarter);
    cairo_arc(cr, x + r, y + r, r, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

void fillAll(cairo_t* cr, Rgb colour) {
    setColour(cr, colour);
    cairo_paint(cr);
}

void paintBitmap(cairo_t* cr, const Bitmap& bitmap, double x, double y, double w, double h, Scaling scaling) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return;
    // The surface borrows the bitmap's pixels without copying them and only reads them. Restoring
    // the context below drops it as the source before the bitmap can go away.
    cairo_surface_t* source = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels.data())), CAIRO_FORMAT_ARGB32,
        bitmap.width, bitmap.height, bitmap.width * 4);
    cairo_save(cr);
    const bool linear = scaling == Scaling::Linear;
    // The padding set below has no end, so without this clip the paint would spread past the
    // rectangle.
    if (linear) {
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
    }
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / bitmap.width, h / bitmap.height);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), linear ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD);
    // Edge pixels reach to the edges rather than fading into what lies under them.
    if (linear) cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(source);
}

// Under length 1 nothing is drawn, which also avoids dividing by zero. From (0, 0) to (20, 0) the
// head is 10 long: the shaft stops at x = 10, so its round cap stays behind the tip, and the
// head's corners lie 6 to either side. The line cap, width and colour stay changed.
void arrow(cairo_t* cr, double x1, double y1, double x2, double y2, Rgb colour) {
    double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    if (length < 1) return;
    double ux = dx / length, uy = dy / length, head = std::min(10.0, length * 0.6);
    double bx = x2 - ux * head, by = y2 - uy * head;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, bx, by);
    setColour(cr, colour);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, x2, y2);
    cairo_line_to(cr, bx - uy * head * 0.6, by + ux * head * 0.6);
    cairo_line_to(cr, bx + uy * head * 0.6, by - ux * head * 0.6);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void disc(cairo_t* cr, double x, double y, double r, Rgb colour, double alpha) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
    setColour(cr, colour, alpha);
    cairo_fill(cr);
}

// The unit circle is scaled only while the path is built, so a later stroke keeps an even width.
// Neither radius may be zero, as Cairo rejects such a scale.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    cairo_new_path(cr);
    // Ten corners 36 degrees apart, starting straight up at (cx, cy - outer): even ones are
    // points, odd ones notches.
    for (int i = 0; i < 10; ++i) {
        double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

} // namespace art::detail

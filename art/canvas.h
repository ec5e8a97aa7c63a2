// A Cairo drawing surface of one picture, and the small drawing routines every picture uses.
#pragma once

#include "art/bitmap.h"

#include <cairo.h>

namespace art::detail {

/// An ARGB32 surface of the picture's size, cleared to transparent.
class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Bitmap toBitmap() const;

  private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

/// Makes the drawing that follows, laid out at width by height, land where `placed` says, clipped to it.
void enterPlacement(cairo_t* cr, const Placement& placed, int width, int height);

void setColour(cairo_t* cr, Rgb colour, double alpha = 1.0);
/// Gradient sources between two colours.
void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb from, Rgb to);
void setRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1, Rgb inner,
               Rgb outer);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void fillAll(cairo_t* cr, Rgb colour);
enum class Scaling {
    Smooth, ///< filtered for the size it is drawn at
    Linear, ///< bilinear, its edges kept sharp: as the desktop host stretches a picture file to its control
};
/// Draws `bitmap` scaled to the rectangle.
void paintBitmap(cairo_t* cr, const Bitmap& bitmap, double x, double y, double w, double h,
                 Scaling scaling = Scaling::Smooth);
/// A thick arrow from (x1, y1) to its head at (x2, y2): a line 4 wide, a head up to 10 long.
void arrow(cairo_t* cr, double x1, double y1, double x2, double y2, Rgb colour);
/// Fills a circle in `colour`, drawn as a new sub-path of the current path.
void disc(cairo_t* cr, double x, double y, double r, Rgb colour, double alpha = 1.0);
/// An ellipse as a new sub-path of the current path.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
/// A five-pointed star centred on (cx, cy) as the current path.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner);

} // namespace art::detail

// Path builders of the drawing kit. Each starts a new sub-path and leaves it for the caller to
// fill or stroke.
#pragma once

#include <cairo.h>

namespace assetgen {

struct Box {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  Box inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
  Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
};

void roundedRectPath(cairo_t* cr, Box box, double radius);
void ellipsePath(cairo_t* cr, Box box);
void circlePath(cairo_t* cr, double cx, double cy, double radius);
// A star with `points` tips, the first pointing up.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
// A closed polygon through n points given as x0, y0, x1, y1, ...
void polygonPath(cairo_t* cr, const double* xy, int n);

}  // namespace assetgen

// Path builders of the drawing kit.
#include "core/Paths.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

void roundedRectPath(cairo_t* cr, Box b, double radius) {
  // Limits the radius to half the shorter side so that opposite arcs cannot overlap, and to 0 from
  // below: 30 on a 40 by 100 box becomes 20.
  const double r = std::max(0.0, std::min({radius, b.w / 2, b.h / 2}));
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.right() - r, b.y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, b.right() - r, b.bottom() - r, r, 0, M_PI / 2);
  cairo_arc(cr, b.x + r, b.bottom() - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, b.x + r, b.y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Restoring before the caller strokes keeps the line width even, as the path points are already
// transformed. Width and height must not be 0, which cairo rejects as a scale.
void ellipsePath(cairo_t* cr, Box b) {
  cairo_save(cr);
  cairo_translate(cr, b.cx(), b.cy());
  cairo_scale(cr, b.w / 2, b.h / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    // Starts at -90 degrees, up on a y-down surface; five points give steps of 36 degrees,
    // alternating tip and notch.
    const double angle = -M_PI / 2 + i * M_PI / points;
    const double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
  }
  cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, const double* xy, int n) {
  cairo_new_sub_path(cr);
  // Reads 2 * n doubles; the first line_to only sets the start point, as the new sub-path has
  // none.
  for (int i = 0; i < n; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
  cairo_close_path(cr);
}

}  // namespace assetgen

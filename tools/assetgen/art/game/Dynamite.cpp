// The explosive: three red dynamite sticks bound with a band, a lit fuse sparking on top.
#include <cmath>
#include <initializer_list>

#include "art/game/FieldProps.h"
#include "art/game/Ink.h"

namespace assetgen::game {

// Paints the bundle from back to front: sticks, band, fuse, then spark. Positions mostly scale
// with w and h, while margins and line widths are fixed.
void drawDynamite(cairo_t* cr, double w, double h) {
  const Color stick{0.85, 0.2, 0.16};
  const Color band{0.35, 0.28, 0.25};
  const double top = h * 0.32, bottom = h - 2.5;
  // Margins of 4 on both sides leave three equal sticks; a width of 44 gives (44 - 8) / 3 = 12
  // each.
  const double sw = (w - 8) / 3;
  // The middle stick comes last so that it overlaps both neighbours.
  for (int i : {0, 2, 1}) {
    const double x = 4 + i * sw;
    const double lift = i == 1 ? -3 : 0;
    // Taking the negative lift off the height makes the raised stick 3 taller, so all three end
    // level at the bottom.
    roundedRect(cr, x, top + lift, sw, bottom - top - lift, sw * 0.3);
    paintBody(cr, i == 1 ? stick.lighter(0.05) : stick, {2.5, 0.25, 0.12});
    oval(cr, x + sw / 2, top + lift + 2.5, sw * 0.32, 1.6);
    setSource(cr, stick.lighter(0.5));
    cairo_fill(cr);
  }
  roundedRect(cr, 2.5, h * 0.62, w - 5, h * 0.12, 2);
  paintBody(cr, band, {2.0, 0.2, 0.1});
  // Fuse curling up to a spark.
  SavedState saved(cr);
  cairo_move_to(cr, 4 + 1.5 * sw, top - 3);
  cairo_curve_to(cr, w * 0.5, h * 0.18, w * 0.75, h * 0.22, w * 0.72, h * 0.12);
  setSource(cr, {0.3, 0.22, 0.18});
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  const double sx = w * 0.72, sy = h * 0.1, sr = h * 0.09;
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 + 0.2;
    const double r = i % 2 ? sr * 0.6 : sr;
    // The stroke above cleared the path, so the first cairo_line_to only sets the starting point.
    cairo_line_to(cr, sx + std::cos(a) * r, sy + std::sin(a) * r);
    cairo_line_to(cr, sx + std::cos(a + M_PI / 8) * r * 0.35,
                  sy + std::sin(a + M_PI / 8) * r * 0.35);
  }
  cairo_close_path(cr);
  setSource(cr, {1.0, 0.72, 0.15});
  cairo_fill(cr);
  cairo_arc(cr, sx, sy, sr * 0.35, 0, 2 * M_PI);
  setSource(cr, {1.0, 0.97, 0.8});
  cairo_fill(cr);
}

}  // namespace assetgen::game

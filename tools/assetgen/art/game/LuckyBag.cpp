// The lucky bag: a plump burlap sack tied with a rope, a question mark stitched on its front.
#include <cmath>

#include "art/game/FieldProps.h"
#include "art/game/Ink.h"

namespace assetgen::game {

void drawLuckyBag(cairo_t* cr, double w, double h) {
  const Color burlap{0.78, 0.58, 0.34};
  const Color rope{0.62, 0.38, 0.2};
  const Color patch{0.93, 0.78, 0.3};
  const double cx = w / 2;
  // Sack body: wide bottom, pinched neck.
  cairo_move_to(cr, cx - w * 0.16, h * 0.3);
  cairo_curve_to(cr, cx - w * 0.5, h * 0.42, cx - w * 0.5 + 2, h - 3, cx - w * 0.2, h - 2.5);
  cairo_line_to(cr, cx + w * 0.2, h - 2.5);
  cairo_curve_to(cr, cx + w * 0.5 - 2, h - 3, cx + w * 0.5, h * 0.42, cx + w * 0.16, h * 0.3);
  cairo_close_path(cr);
  paintBody(cr, burlap, {2.5, 0.2, 0.1});
  // Ruffled top above the tie.
  cairo_move_to(cr, cx - w * 0.14, h * 0.3);
  cairo_curve_to(cr, cx - w * 0.32, h * 0.1, cx - w * 0.2, 2.5, cx - w * 0.08, h * 0.1);
  cairo_curve_to(cr, cx - w * 0.02, 2.5, cx + w * 0.04, 2.5, cx + w * 0.08, h * 0.1);
  cairo_curve_to(cr, cx + w * 0.2, 2.5, cx + w * 0.32, h * 0.1, cx + w * 0.14, h * 0.3);
  cairo_close_path(cr);
  paintBody(cr, burlap.lighter(0.1), {2.5, 0.2, 0.1});
  roundedRect(cr, cx - w * 0.2, h * 0.25, w * 0.4, h * 0.1, 3);
  paintBody(cr, rope, {2.0, 0.3, 0.1});
  // Stitched patch with a question mark.
  oval(cr, cx, h * 0.66, w * 0.2, h * 0.18);
  paintBody(cr, patch, {2.0, 0.2, 0.15});
  SavedState saved(cr);
  const double s = h * 0.1;
  cairo_arc(cr, cx, h * 0.6, s * 0.65, M_PI * 1.05, M_PI * 2.3);
  cairo_line_to(cr, cx, h * 0.7);
  setSource(cr, rope.darker(0.3));
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_arc(cr, cx, h * 0.77, 1.8, 0, 2 * M_PI);
  cairo_fill(cr);
}

}  // namespace assetgen::game

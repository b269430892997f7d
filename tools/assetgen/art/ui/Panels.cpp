// Larger UI boards.
#include "art/ui/Panels.h"

#include <algorithm>

namespace assetgen {

void boardPanel(cairo_t* cr, double width, double height, std::uint32_t seed) {
  const Box outer{0, 0, width, height};
  woodPanel(cr, outer, 30, seed);
  // The wooden rim is 7% of the shorter side, held between 14 and 34. An 820 x 560 board would
  // give 39.2 and gets 34; a 420 square would get 29.4.
  const double margin = std::clamp(std::min(width, height) * 0.07, 14.0, 34.0);
  const Box paper = outer.inset(margin);
  roundedRectPath(cr, paper, 16);
  // The outline below strokes this same path without rebuilding it, so the fill has to leave the
  // path in place.
  shadeFill(cr, palette::parchment, paper);
  setSource(cr, palette::woodDark.outline());
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  roundedRectPath(cr, paper.inset(6), 12);
  setSource(cr, palette::ochre.withAlpha(0.45));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void signPlate(cairo_t* cr, Box box, std::uint32_t seed) {
  // The corner radius follows the height up to a cap of 22: a plate 104 high would give 31.2 and
  // gets 22.
  woodPanel(cr, box, std::min(box.h * 0.3, 22.0), seed);
}

void darkPlaque(cairo_t* cr, Box box, double radius, Color fill) {
  roundedRectPath(cr, box, radius);
  setSource(cr, fill);
  // Keeps the path for the rim. The 3-unit stroke is centred on it, so 1.5 units fall outside the
  // box and callers drawing near a frame's edge must leave that room.
  cairo_fill_preserve(cr);
  setSource(cr, palette::gold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void ribbon(cairo_t* cr, Box b, Color base) {
  const double tail = b.h * 0.5;
  // The tails come before the band, which hides their inner ends. For a 480 x 84 ribbon the tail
  // is 42, so the band starts at x = 42 while the left tail runs on to 68.7. The sign in dir
  // mirrors the second tail, and the fifth point cuts its notch.
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? b.x + 1.5 : b.right() - 1.5;
    const double dir = side == 0 ? 1 : -1;
    const double pts[] = {x,
                          b.y + b.h * 0.3,
                          x + dir * tail * 1.6,
                          b.y + b.h * 0.3,
                          x + dir * tail * 1.6,
                          b.bottom() - 1.5,
                          x,
                          b.bottom() - 1.5,
                          x + dir * tail * 0.6,
                          b.y + b.h * 0.65};
    polygonPath(cr, pts, 5);
    paintShape(cr, base.darker(0.25), b, 2.5);
  }
  const Box band{b.x + tail, b.y + 1.5, b.w - 2 * tail, b.h * 0.78};
  roundedRectPath(cr, band, 6);
  paintShape(cr, base, band, 2.5);
  glossHighlight(cr, band, 6);
}

}  // namespace assetgen

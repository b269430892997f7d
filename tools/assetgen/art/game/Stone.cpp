// Stones: heavy angular lumps with cracks and mineral specks, in a warm rock colour.
#include <algorithm>
#include <cmath>

#include "art/game/Minerals.h"

namespace assetgen::game {

// Paints a stone as one irregular lump, then clips to that lump and draws specks and a forked
// crack inside it. Both lumpPath calls must keep the same arguments, seed included, or the clip
// would no longer follow the painted edge. The seed also places the specks and turns the crack, so
// it fixes the whole picture.
void drawStone(cairo_t* cr, double w, double h, unsigned seed, Color rock) {
  const double m = 2.5;
  const double cx = w / 2;
  const double cy = h / 2;
  const double rx = w / 2 - m;
  const double ry = h / 2 - m;
  const double side = std::min(rx, ry);
  lumpPath(cr, cx, cy, rx, ry, 7, 0.2, seed);
  paintBody(cr, rock, {3.0, 0.22, 0.12});

  SavedState saved(cr);
  lumpPath(cr, cx, cy, rx, ry, 7, 0.2, seed);
  cairo_clip(cr);
  // Each speck takes its own noise indices, 10 to 15 for x and 20 to 25 for y, apart from index 3
  // used by the crack. A noise value of 1 puts a speck 0.7 of the radius from the centre.
  for (int i = 0; i < 6; ++i) {
    const double px = cx + (noise(seed, 10 + i) - 0.5) * rx * 1.4;
    const double py = cy + (noise(seed, 20 + i) - 0.5) * ry * 1.4;
    oval(cr, px, py, side * 0.07, side * 0.05);
    setSource(cr, i % 2 ? rock.lighter(0.3) : rock.darker(0.3));
    cairo_fill(cr);
  }
  // A forked crack from the edge towards the middle.
  const double a = noise(seed, 3) * 2 * M_PI;
  const double ex = cx + std::cos(a) * rx;
  const double ey = cy + std::sin(a) * ry;
  const double mx = cx + std::cos(a) * rx * 0.35 + side * 0.1;
  const double my = cy + std::sin(a) * ry * 0.35;
  cairo_move_to(cr, ex, ey);
  cairo_line_to(cr, mx, my);
  cairo_line_to(cr, mx - side * 0.2, my + side * 0.15);
  cairo_move_to(cr, mx, my);
  cairo_line_to(cr, mx + side * 0.08, my - side * 0.22);
  setSource(cr, rock.darker(0.5));
  // The width grows with the stone but stays at least 2: a side of 50 gives 3, a side of 20 gives
  // 2.
  cairo_set_line_width(cr, std::max(2.0, side * 0.06));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

}  // namespace assetgen::game

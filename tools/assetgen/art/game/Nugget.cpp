// Gold nuggets: a lumpy cluster of blobs with dents, glints and, on some maps, earth clinging on.
#include <algorithm>
#include <cmath>

#include "art/game/Minerals.h"

namespace assetgen::game {

void drawNugget(cairo_t* cr, double w, double h, unsigned seed, const GoldLook& look) {
  const double m = 2.5;
  const double rx = w / 2 - m;
  const double ry = h / 2 - m;
  const double cx = w / 2;
  const double cy = h / 2;
  const bool big = std::min(w, h) > 50;
  const BodyLook body{big ? 3.0 : 2.5, 0.18, 0.12};

  lumpPath(cr, cx, cy, rx, ry, big ? 11 : 8, 0.16, seed);
  paintBody(cr, look.metal, body);
  if (big) {
    // Smaller bulges overlapping the main lump read as a cluster of grains rather than a ball.
    for (int i = 0; i < 3; ++i) {
      const double a = 0.7 + i * 1.9 + noise(seed, 40 + i);
      const double r = std::min(rx, ry) * (0.32 + 0.1 * noise(seed, 50 + i));
      const double bx = cx + std::cos(a) * (rx - r) * 0.75;
      const double by = cy + std::sin(a) * (ry - r) * 0.75;
      lumpPath(cr, bx, by, r, r * 0.85, 7, 0.12, seed + 7 * i);
      paintFlat(cr, look.metal.lighter(0.06 * i), body);
      // Only the shaded lower-right edge of a grain is inked, so it reads as a bump.
      cairo_arc(cr, bx, by, r * 0.85, -0.15 * M_PI, 0.7 * M_PI);
      solidLine(cr, look.metal.darker(0.4).withAlpha(0.8), 2.0);
    }
  }
  if (look.crustShare > 0) {
    SavedState saved(cr);
    lumpPath(cr, cx, cy, rx, ry, big ? 11 : 8, 0.16, seed);
    cairo_clip(cr);
    // Earth caked in the lower folds: many small flat crumbs rather than a few big blobs.
    for (int i = 0; i < 9; ++i) {
      const double px = cx + (noise(seed, 60 + i) - 0.5) * 1.8 * rx;
      const double py = cy + (0.3 + noise(seed, 70 + i) * 0.7) * ry;
      const double r = std::min(rx, ry) * look.crustShare * (0.35 + 0.4 * noise(seed, 80 + i));
      lumpPath(cr, px, py, r, r * 0.6, 6, 0.3, seed + 90 + i);
      paintBody(cr, look.crust, {1.5, 0.2, 0.05});
    }
  }
  // Dents: short dark creases where the lump folds, each turned its own way.
  const int dents = big ? 5 : 3;
  for (int i = 0; i < dents; ++i) {
    const double px = cx + (noise(seed, 10 + i) - 0.5) * rx * 1.1;
    const double py = cy + (noise(seed, 20 + i) - 0.3) * ry * 1.0;
    const double r = std::min(rx, ry) * (0.14 + 0.1 * noise(seed, 30 + i));
    const double turn = noise(seed, 35 + i) * 2 * M_PI;
    cairo_arc(cr, px, py, r, turn, turn + 0.55 * M_PI);
    SavedState saved(cr);
    setSource(cr, look.metal.darker(0.35).withAlpha(0.9));
    cairo_set_line_width(cr, big ? 2.5 : 2.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  glint(cr, cx - rx * 0.45, cy - ry * 0.45, std::max(3.0, std::min(rx, ry) * 0.28));
  if (big) glint(cr, cx + rx * 0.35, cy - ry * 0.1, std::min(rx, ry) * 0.14);
}

}  // namespace assetgen::game

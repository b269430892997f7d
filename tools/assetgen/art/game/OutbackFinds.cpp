// Valuables of the red outback mine: fire opal, a prospector's pocket watch, a painted boomerang
// and an amethyst geode.
#include <cmath>

#include "art/game/Finds.h"
#include "art/game/Ink.h"

namespace assetgen::game {

// Paints four finds, each scaled to the w × h frame its caller passes. Every one lays down a
// shaded body first and then adds detail on top, so later calls cover earlier ones. The functions
// share no state, and their lumps and flecks use fixed seeds, so a given size comes out the same
// in every build. Some details keep fixed pixel sizes, so a much smaller frame would crowd them.
void drawFireOpal(cairo_t* cr, double w, double h) {
  const Color opal{0.95, 0.42, 0.2};
  lumpPath(cr, w / 2, h / 2, w / 2 - 2.5, h / 2 - 2.5, 9, 0.1, 24);
  paintBody(cr, opal, {2.5, 0.2, 0.12});
  SavedState saved(cr);
  // The same seed and lump count repeat the stone's outline 1.5 pixels further in, so the clip
  // keeps the flecks off its edge.
  lumpPath(cr, w / 2, h / 2, w / 2 - 4, h / 2 - 4, 9, 0.1, 24);
  cairo_clip(cr);
  const Color flecks[] = {{0.3, 0.85, 0.6}, {1.0, 0.85, 0.3}, {0.4, 0.6, 1.0}, {0.95, 0.3, 0.5}};
  for (int i = 0; i < 9; ++i) {
    // Separate seeds for x and y keep the flecks from lining up on a diagonal. Centres stay within
    // 20 to 80 percent of the frame.
    oval(cr, w * (0.2 + 0.6 * noise(24, i)), h * (0.2 + 0.6 * noise(25, i)), 3.5, 2.2);
    setSource(cr, (flecks[i % 4]).withAlpha(0.85));
    cairo_fill(cr);
  }
  glint(cr, w * 0.32, h * 0.3, 5);
}

void drawPocketWatch(cairo_t* cr, double w, double h) {
  const Color gold{0.98, 0.76, 0.2};
  // Width alone sets the case size, and the height left over holds the bow and crown: at 36 × 44
  // the radius is 15.5 and the case starts 10.5 pixels down.
  const double r = w / 2 - 2.5;
  const double cy = h - 2.5 - r;
  // Bow and crown on top.
  tube(
      cr, [&] { cairo_arc(cr, w / 2, 8.5, 4.5, 0, 2 * M_PI); }, gold, 2.5, 1.5);
  roundedRect(cr, w / 2 - 4, cy - r - 5, 8, 7, 2);
  paintBody(cr, gold);
  oval(cr, w / 2, cy, r, r);
  paintBody(cr, gold, {2.5, 0.15, 0.1});
  oval(cr, w / 2, cy, r * 0.72, r * 0.72);
  paintBody(cr, {0.98, 0.95, 0.85}, {2.0, 0.1, 0.05});
  SavedState saved(cr);
  setSource(cr, {0.3, 0.2, 0.15});
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Steps of three leave marks at the quarter hours only, gathered in one path for a single
  // stroke.
  for (int i = 0; i < 12; i += 3) {
    const double a = i * M_PI / 6;
    cairo_move_to(cr, w / 2 + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55);
    cairo_line_to(cr, w / 2 + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62);
  }
  cairo_stroke(cr);
  cairo_move_to(cr, w / 2, cy);
  cairo_line_to(cr, w / 2, cy - r * 0.45);
  cairo_move_to(cr, w / 2, cy);
  cairo_line_to(cr, w / 2 + r * 0.32, cy + r * 0.12);
  cairo_stroke(cr);
  glint(cr, w * 0.3, cy - r * 0.55, 4);
}

void drawBoomerang(cairo_t* cr, double w, double h) {
  const Color wood{0.72, 0.38, 0.2};
  // Runs along the outer edge, round the right tip, back along the inner edge and round the left
  // tip.
  cairo_move_to(cr, 3, h - 6);
  cairo_curve_to(cr, w * 0.2, h * 0.2, w * 0.35, 3, w / 2, 3);
  cairo_curve_to(cr, w * 0.65, 3, w * 0.8, h * 0.2, w - 3, h - 6);
  cairo_curve_to(cr, w - 5, h - 2, w - 9, h - 2, w - 11, h - 5);
  cairo_curve_to(cr, w * 0.7, h * 0.45, w * 0.6, h * 0.4, w / 2, h * 0.4);
  cairo_curve_to(cr, w * 0.4, h * 0.4, w * 0.3, h * 0.45, 11, h - 5);
  cairo_curve_to(cr, 9, h - 2, 5, h - 2, 3, h - 6);
  cairo_close_path(cr);
  paintBody(cr, wood, {2.5, 0.25, 0.15});
  // Dot painting along the arms.
  for (int i = 0; i < 7; ++i) {
    const double t = 0.15 + i * 0.7 / 6;
    const double x = 6 + t * (w - 12);
    // The dots dip towards the tips: at height 28 the middle one sits near 6 and the end ones near
    // 14. The abs keeps the base of the fractional power from going negative.
    const double y = h * 0.22 + std::pow(std::abs(t - 0.5) * 2, 1.6) * h * 0.5;
    oval(cr, x, y, 2, 2);
    setSource(cr, i % 2 ? Color{0.98, 0.92, 0.75} : Color{0.98, 0.75, 0.25});
    cairo_fill(cr);
  }
}

void drawGeode(cairo_t* cr, double w, double h) {
  const Color shell{0.62, 0.5, 0.42};
  const Color amethyst{0.68, 0.38, 0.88};
  lumpPath(cr, w / 2, h / 2, w / 2 - 2.5, h / 2 - 2.5, 8, 0.1, 27);
  paintBody(cr, shell, {2.5, 0.2, 0.1});
  // A different seed gives the hollow its own outline instead of a shrunken copy of the shell.
  lumpPath(cr, w / 2, h / 2 + 1, w * 0.34, h * 0.3, 8, 0.1, 28);
  paintFlat(cr, amethyst.darker(0.35), {0, 0.05, 0.3});
  for (int i = 0; i < 7; ++i) {
    // Seven crystals stand evenly round an ellipse, and each overlaps the one before where they
    // meet.
    const double a = i * 2 * M_PI / 7 + 0.3;
    const double px = w / 2 + std::cos(a) * w * 0.18;
    const double py = h / 2 + 1 + std::sin(a) * h * 0.15;
    cairo_move_to(cr, px, py - 5);
    cairo_line_to(cr, px + 3.5, py);
    cairo_line_to(cr, px, py + 5);
    cairo_line_to(cr, px - 3.5, py);
    cairo_close_path(cr);
    paintBody(cr, amethyst.lighter(0.1 * (i % 3)), {1.5, 0.2, 0.2});
  }
  glint(cr, w * 0.45, h * 0.42, 4);
}

}  // namespace assetgen::game

// Cartoon body fill and the small shared shapes of the gameplay pictures.
#include "art/game/Ink.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace assetgen::game {
namespace {

// cairo_copy_path hands over memory that the caller must release; this lets a unique_ptr do it.
struct PathDeleter {
  void operator()(cairo_path_t* path) const { cairo_path_destroy(path); }
};
using PathHandle = std::unique_ptr<cairo_path_t, PathDeleter>;

// The path is placed under the shifted transform, and restoring the state afterwards does not
// remove it, because the current path is not part of cairo's saved state.
void appendShifted(cairo_t* cr, cairo_path_t* path, double dx, double dy) {
  SavedState saved(cr);
  cairo_translate(cr, dx, dy);
  cairo_append_path(cr, path);
}

// Fills the shape, then lays the highlight and shadow crescents inside it: each crescent is the
// part of the shape that a copy shifted towards (or away from) the light does not cover.
void shade(cairo_t* cr, cairo_path_t* path, Color base, const BodyLook& look) {
  // Shifts scale with the shorter side. With side 40 and highlight 0.2 the copy moves 8 right and
  // down, leaving a lit strip up to 8 wide at the upper left.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  const double side = std::min(x2 - x1, y2 - y1);
  // The rectangle must enclose the shifted copy, or even-odd filling would colour what sticks out;
  // the margin is enough while highlight and shadow are below 1.
  const double pad = side + 20;
  SavedState saved(cr);
  setSource(cr, base);
  cairo_fill_preserve(cr);
  // Fill and clip both use the caller's fill rule, so a ring keeps its hole; even-odd is set only
  // afterwards, for the crescents.
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);

  const double lift = look.highlight * side;
  cairo_rectangle(cr, x1 - pad, y1 - pad, x2 - x1 + 2 * pad, y2 - y1 + 2 * pad);
  appendShifted(cr, path, lift, lift);
  setSource(cr, base.lighter(0.38));
  cairo_fill(cr);

  const double drop = look.shadow * side;
  cairo_rectangle(cr, x1 - pad, y1 - pad, x2 - x1 + 2 * pad, y2 - y1 + 2 * pad);
  appendShifted(cr, path, -drop, -drop);
  setSource(cr, base.darker(0.28));
  cairo_fill(cr);
}

}  // namespace

void paintFlat(cairo_t* cr, Color base, const BodyLook& look) {
  PathHandle path(cairo_copy_path(cr));
  shade(cr, path.get(), base, look);
  cairo_new_path(cr);
}

// shade consumes the path, so a copy is kept for the outline. That is stroked after the clip has
// ended, or its outer half would be lost.
void paintBody(cairo_t* cr, Color base, const BodyLook& look) {
  PathHandle path(cairo_copy_path(cr));
  shade(cr, path.get(), base, look);
  cairo_new_path(cr);
  cairo_append_path(cr, path.get());
  inkLine(cr, base, look.outline);
}

void inkLine(cairo_t* cr, Color family, double width) {
  solidLine(cr, family.darker(0.6), width);
}

void tube(cairo_t* cr, const std::function<void()>& trace, Color colour, double width, double rim) {
  trace();
  inkLine(cr, colour, width + 2 * rim);
  trace();
  solidLine(cr, colour, width);
}

void solidLine(cairo_t* cr, Color colour, double width) {
  SavedState saved(cr);
  setSource(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Repeatable: equal arguments give equal results. Unsigned overflow wraps by definition, and the
// low 24 bits divided by 2^24 give a value from 0 up to but not including 1.
double noise(unsigned seed, unsigned index) {
  unsigned h = seed * 0x9E3779B1u ^ (index + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return (h & 0xFFFFFFu) / double(0x1000000);
}

// Needs at least one lump. Angles stray at most 0.15 of a step, so the points keep their order,
// and jitter only pulls them inwards.
void lumpPath(cairo_t* cr, double cx, double cy, double rx, double ry, int lumps, double jitter,
              unsigned seed) {
  struct Point {
    double x, y;
  };
  std::vector<Point> points;
  for (int i = 0; i < lumps; ++i) {
    const double angle = (i + 0.3 * (noise(seed, 2 * i) - 0.5)) * 2 * M_PI / lumps;
    const double reach = 1.0 - jitter * noise(seed, 2 * i + 1);
    points.push_back({cx + std::cos(angle) * rx * reach, cy + std::sin(angle) * ry * reach});
  }
  cairo_new_sub_path(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  const int n = lumps;
  // A closed Catmull-Rom spline as Béziers: each handle is a sixth of the span between a point's
  // neighbours, so joints are smooth. Adding n before the modulo avoids a negative index.
  for (int i = 0; i < n; ++i) {
    const Point& p0 = points[(i + n - 1) % n];
    const Point& p1 = points[i];
    const Point& p2 = points[(i + 1) % n];
    const Point& p3 = points[(i + 2) % n];
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  cairo_close_path(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  roundedRectPath(cr, {x, y, w, h}, radius);
}

void oval(cairo_t* cr, double cx, double cy, double rx, double ry) {
  ellipsePath(cr, {cx - rx, cy - ry, 2 * rx, 2 * ry});
}

}  // namespace assetgen::game

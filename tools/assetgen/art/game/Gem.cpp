// Diamonds and bijoux: faceted stones with a light facet on the upper left, a dark one on the
// lower right and a bright glint, each bijou with its own cut so the eight read apart.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/game/Minerals.h"

namespace assetgen::game {
namespace {

struct Pt {
  double x, y;
};

// The new sub-path drops the current point, so the first cairo_line_to acts as a move and no stray
// line links this polygon to an earlier one.
void polygon(cairo_t* cr, const std::vector<Pt>& points) {
  cairo_new_sub_path(cr);
  for (const Pt& p : points) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
}

// Filling uses up the path and adds no edge, so later facets simply cover earlier ones; lines and
// outline have to come after them.
void facet(cairo_t* cr, const std::vector<Pt>& points, Color colour, double alpha = 1.0) {
  polygon(cr, points);
  setSource(cr, colour.withAlpha(alpha));
  cairo_fill(cr);
}

// All lines go into one path and are stroked once, so the translucent ink does not darken where
// they cross. Each line needs at least one point, and a closed figure must repeat its first point.
void facetLines(cairo_t* cr, Color colour, const std::vector<std::vector<Pt>>& lines) {
  for (const auto& line : lines) {
    cairo_move_to(cr, line[0].x, line[0].y);
    for (size_t i = 1; i < line.size(); ++i) cairo_line_to(cr, line[i].x, line[i].y);
  }
  SavedState saved(cr);
  setSource(cr, colour.darker(0.35).withAlpha(0.8));
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void outline(cairo_t* cr, const std::vector<Pt>& points, Color colour) {
  polygon(cr, points);
  inkLine(cr, colour, 2.5);
}

// A round brilliant seen from above: an octagon with a star of facets.
void roundBrilliant(cairo_t* cr, double w, double h, Color c) {
  // The shorter side sets the radius, so the stone stays round in an oblong frame.
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
  std::vector<Pt> rim, table;
  for (int i = 0; i < 8; ++i) {
    // The half step puts corners at 22.5°, 67.5° and so on, which gives the octagon flat sides at
    // top, bottom, left and right. The table uses the same angles at half the radius.
    const double a = (i + 0.5) * M_PI / 4;
    rim.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    table.push_back({cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5});
  }
  facet(cr, rim, c);
  for (int i = 0; i < 8; ++i) {
    const Pt& a = rim[i];
    const Pt& b = rim[(i + 1) % 8];
    // Facet i faces the angle (i + 1) · 45°, and the cosine compares that with the upper left. For
    // i = 4 (225°, up and left) light is 1 and the facet is lightened by 0.35; for i = 0 (45°,
    // down and right) it is -1 and the facet is darkened by 0.3.
    const double light = std::cos((i + 1) * M_PI / 4 + M_PI / 4 * 3);
    facet(cr, {a, b, table[(i + 1) % 8], table[i]},
          light > 0 ? c.lighter(0.35 * light) : c.darker(-0.3 * light));
  }
  facet(cr, table, c.lighter(0.15));
  std::vector<std::vector<Pt>> lines;
  for (int i = 0; i < 8; ++i) lines.push_back({rim[i], table[i]});
  lines.push_back(table);
  lines.back().push_back(table[0]);
  facetLines(cr, c, lines);
  outline(cr, rim, c);
  glint(cr, cx - r * 0.35, cy - r * 0.35, r * 0.4);
}

// A step-cut octagon (emerald cut), taller than wide.
void stepCut(cairo_t* cr, double w, double h, Color c) {
  const double m = 2, x0 = m + w * 0.1, x1 = w - m - w * 0.1, y0 = m, y1 = h - m;
  // k is how far the corners are cut and i below is the depth of the facets. As both are 0.22 of
  // the shorter side, neighbouring inner points coincide: in a 40 × 50 frame inner[7] and inner[0]
  // are both (14.8, 10.8). The table is therefore a rectangle and the corner facets are triangles;
  // giving k and i different values would change that.
  const double k = std::min(w, h) * 0.22;
  std::vector<Pt> rim{{x0 + k, y0}, {x1 - k, y0}, {x1, y0 + k}, {x1, y1 - k},
                      {x1 - k, y1}, {x0 + k, y1}, {x0, y1 - k}, {x0, y0 + k}};
  const double i = std::min(w, h) * 0.22;
  std::vector<Pt> inner{{x0 + k, y0 + i}, {x1 - k, y0 + i}, {x1 - i, y0 + k}, {x1 - i, y1 - k},
                        {x1 - k, y1 - i}, {x0 + k, y1 - i}, {x0 + i, y1 - k}, {x0 + i, y0 + k}};
  // The base coat also serves as the final colour of the table and of the upper right and lower
  // left corners, which get no facet below.
  facet(cr, rim, c);
  facet(cr, {rim[0], rim[1], inner[1], inner[0]}, c.lighter(0.35));
  facet(cr, {rim[7], rim[0], inner[0], inner[7]}, c.lighter(0.25));
  facet(cr, {rim[6], rim[7], inner[7], inner[6]}, c.lighter(0.15));
  facet(cr, {rim[2], rim[3], inner[3], inner[2]}, c.darker(0.2));
  facet(cr, {rim[3], rim[4], inner[4], inner[3]}, c.darker(0.3));
  facet(cr, {rim[4], rim[5], inner[5], inner[4]}, c.darker(0.25));
  std::vector<std::vector<Pt>> lines;
  for (int n = 0; n < 8; ++n) lines.push_back({rim[n], inner[n]});
  lines.push_back(inner);
  lines.back().push_back(inner[0]);
  facetLines(cr, c, lines);
  outline(cr, rim, c);
  glint(cr, x0 + i, y0 + i, std::min(w, h) * 0.2);
}

// A smooth domed stone (oval, pear, heart) with a soft shine.
void cabochon(cairo_t* cr, double w, double h, Color c, int shape) {
  const double cx = w / 2, cy = h / 2;
  if (shape == 0) {
    oval(cr, cx, cy, w / 2 - 2.5, h / 2 - 2.5);
  } else if (shape == 1) {  // pear: point on top
    cairo_move_to(cr, cx, 2.5);
    cairo_curve_to(cr, cx + w * 0.25, h * 0.3, w - 2.5, h * 0.45, w - 2.5, h * 0.65);
    cairo_curve_to(cr, w - 2.5, h * 0.9, cx + w * 0.2, h - 2.5, cx, h - 2.5);
    cairo_curve_to(cr, cx - w * 0.2, h - 2.5, 2.5, h * 0.9, 2.5, h * 0.65);
    cairo_curve_to(cr, 2.5, h * 0.45, cx - w * 0.25, h * 0.3, cx, 2.5);
    cairo_close_path(cr);
  } else {  // heart
    cairo_move_to(cr, cx, h - 2.5);
    cairo_curve_to(cr, cx - w * 0.2, h * 0.8, 2.5, h * 0.6, 2.5, h * 0.35);
    cairo_curve_to(cr, 2.5, h * 0.1, cx - w * 0.1, 2.5, cx, h * 0.28);
    cairo_curve_to(cr, cx + w * 0.1, 2.5, w - 2.5, h * 0.1, w - 2.5, h * 0.35);
    cairo_curve_to(cr, w - 2.5, h * 0.6, cx + w * 0.2, h * 0.8, cx, h - 2.5);
    cairo_close_path(cr);
  }
  paintBody(cr, c, {2.5, 0.22, 0.16});
  oval(cr, w * 0.36, h * 0.38, w * 0.14, h * 0.08);
  setSource(cr, c.lighter(0.7).withAlpha(0.8));
  cairo_fill(cr);
  glint(cr, w * 0.32, h * 0.32, std::min(w, h) * 0.16);
}

void pearl(cairo_t* cr, double w, double h) {
  const Color nacre{0.95, 0.9, 0.86};
  const double r = std::min(w, h) / 2 - 2.5;
  oval(cr, w / 2, h / 2, r, r);
  paintBody(cr, nacre, {2.5, 0.25, 0.12});
  // The pink sheen sits at the lower right, opposite the glint.
  oval(cr, w * 0.6, h * 0.62, r * 0.45, r * 0.3);
  setSource(cr, Color{0.98, 0.75, 0.8}.withAlpha(0.45));
  cairo_fill(cr);
  glint(cr, w * 0.36, h * 0.36, r * 0.45);
}

// A gold ring set with a small red stone.
void ring(cairo_t* cr, double w, double h) {
  const Color gold{0.98, 0.76, 0.2};
  // The band hangs low to leave room for the stone. In a 40 × 50 frame r is 18 and the band's top
  // edge is at 13.8, just under the stone's lowest point at 13.
  const double cx = w / 2, cy = h * 0.6, r = std::min(w, h * 0.8) / 2 - 2;
  oval(cr, cx, cy, r, r * 0.9);
  oval(cr, cx, cy, r * 0.62, r * 0.55);
  // With both ovals in one path, even-odd filling leaves the inner one open. The rule persists in
  // the context, so it is set back to winding before anything else is drawn.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  paintBody(cr, gold, {2.5, 0.15, 0.1});
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  const Color ruby{0.9, 0.15, 0.25};
  // The stone's height and size are in fixed pixels, so it does not grow with the frame.
  polygon(cr, {{cx - 6, 7}, {cx, 2.5}, {cx + 6, 7}, {cx, 13}});
  paintBody(cr, ruby, {2.0, 0.2, 0.1});
  glint(cr, cx - 1.5, 6, 3);
  glint(cr, cx - r * 0.7, cy - r * 0.3, 3);
}

void trillion(cairo_t* cr, double w, double h, Color c) {
  const std::vector<Pt> rim{{2.5, 4}, {w - 2.5, 4}, {w / 2, h - 2.5}};
  // The three facets meet here, above the middle. The left one has no fill of its own and keeps
  // the base colour.
  const Pt mid{w / 2, h * 0.42};
  facet(cr, rim, c);
  facet(cr, {rim[0], rim[1], mid}, c.lighter(0.35));
  facet(cr, {rim[1], rim[2], mid}, c.darker(0.25));
  facetLines(cr, c, {{rim[0], mid, rim[1]}, {mid, rim[2]}});
  outline(cr, rim, c);
  glint(cr, w * 0.35, h * 0.25, std::min(w, h) * 0.2);
}

}  // namespace

void drawDiamond(cairo_t* cr, double w, double h, Color c) {
  const double m = 2;
  const double top = m + 1, girdle = h * 0.36, bottom = h - m;
  const double l = m, r = w - m;
  const std::vector<Pt> rim{
      {w * 0.27, top}, {w * 0.73, top}, {r, girdle}, {w / 2, bottom}, {l, girdle}};
  facet(cr, rim, c);
  // Crown: four facets between the table edge and the girdle.
  const Pt t0{w * 0.27, top}, t1{w * 0.73, top}, g0{l, girdle}, g1{r, girdle};
  // These points split the girdle into three, and both the crown above and the pavilion below use
  // them, so their facets line up. Tints go from light on the left to dark on the lower right.
  const Pt gm0{w * 0.36, girdle}, gm1{w * 0.64, girdle}, culet{w / 2, bottom};
  facet(cr, {t0, gm0, g0}, c.lighter(0.45));
  facet(cr, {t0, t1, gm1, gm0}, c.lighter(0.25));
  facet(cr, {t1, g1, gm1}, c);
  facet(cr, {g0, gm0, culet}, c.lighter(0.15));
  facet(cr, {gm0, gm1, culet}, c);
  facet(cr, {gm1, g1, culet}, c.darker(0.3));
  // The two long lines bend at the girdle and run on to the culet, marking crown and pavilion
  // edges in one stroke.
  facetLines(cr, c, {{g0, g1}, {t0, gm0, culet}, {t1, gm1, culet}});
  outline(cr, rim, c);
  glint(cr, w * 0.3, h * 0.22, std::min(w, h) * 0.22);
}

// Codes 151 to 157 have their own cut; any other code falls through to the trillion rather than
// failing.
void drawBijou(cairo_t* cr, int code, double w, double h) {
  switch (code) {
    case 151:
      cabochon(cr, w, h, {0.86, 0.14, 0.22}, 0);
      break;  // ruby
    case 152:
      stepCut(cr, w, h, {0.15, 0.72, 0.38});
      break;  // emerald
    case 153:
      roundBrilliant(cr, w, h, {0.22, 0.42, 0.92});
      break;  // sapphire
    case 154:
      cabochon(cr, w, h, {0.98, 0.6, 0.15}, 1);
      break;  // topaz
    case 155:
      cabochon(cr, w, h, {0.66, 0.3, 0.85}, 2);
      break;  // amethyst
    case 156:
      pearl(cr, w, h);
      break;
    case 157:
      ring(cr, w, h);
      break;
    default:
      trillion(cr, w, h, {0.25, 0.85, 0.88});
      break;  // aquamarine
  }
}

}  // namespace assetgen::game

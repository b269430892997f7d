// Valuables of the farmland under the barn: a golden egg, a milk churn, a golden horseshoe, a pot
// of coins, a giant potato, a rusty anvil and a treasure chest.
#include <cmath>
#include <initializer_list>

#include "art/game/Finds.h"
#include "art/game/Ink.h"

namespace assetgen::game {
namespace {

// The one gold shared by the egg, horseshoe, coins and chest fittings; the painters derive
// highlight, shadow and outline from it, so a change here retints them all.
const Color kGold{0.98, 0.76, 0.2};
const Color kIron{0.42, 0.42, 0.46};

// Only lays the path, so the caller must paint it. The four curves meet with level tangents at the
// top and bottom and upright ones at the sides; since the side points sit at cy + 0.3 ry, below
// the middle, the widest part is low and the top is the narrow end.
void eggPath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_move_to(cr, cx, cy - ry);
  cairo_curve_to(cr, cx + rx * 0.8, cy - ry, cx + rx, cy + ry * 0.1, cx + rx, cy + ry * 0.3);
  cairo_curve_to(cr, cx + rx, cy + ry * 0.8, cx + rx * 0.5, cy + ry, cx, cy + ry);
  cairo_curve_to(cr, cx - rx * 0.5, cy + ry, cx - rx, cy + ry * 0.8, cx - rx, cy + ry * 0.3);
  cairo_curve_to(cr, cx - rx, cy + ry * 0.1, cx - rx * 0.8, cy - ry, cx, cy - ry);
  cairo_close_path(cr);
}

}  // namespace

void drawGoldenEgg(cairo_t* cr, double w, double h) {
  // The radii stop 2.5 short of the frame because half of the outline's width falls outside the
  // path and would otherwise be cut off.
  eggPath(cr, w / 2, h / 2, w / 2 - 2.5, h / 2 - 2.5);
  paintBody(cr, kGold, {2.5, 0.2, 0.12});
  glint(cr, w * 0.34, h * 0.3, 6);
  glint(cr, w * 0.62, h * 0.62, 3);
}

// Painted back to front: body, handles, lid, bands, glint. The body is traced clockwise from the
// neck, and the lid comes later so that it overlaps the neck's top edge: at h = 60 the neck starts
// at 10.8 and the lid reaches down to 12.1.
void drawMilkChurn(cairo_t* cr, double w, double h) {
  const Color tin{0.72, 0.74, 0.78};
  cairo_move_to(cr, w * 0.34, h * 0.18);
  cairo_line_to(cr, w * 0.66, h * 0.18);
  cairo_curve_to(cr, w * 0.66, h * 0.3, w - 3, h * 0.32, w - 3, h * 0.45);
  cairo_line_to(cr, w - 3, h - 5);
  cairo_curve_to(cr, w - 3, h - 2.5, w - 5, h - 2.5, w - 6, h - 2.5);
  cairo_line_to(cr, 6, h - 2.5);
  cairo_curve_to(cr, 5, h - 2.5, 3, h - 2.5, 3, h - 5);
  cairo_line_to(cr, 3, h * 0.45);
  cairo_curve_to(cr, 3, h * 0.32, w * 0.34, h * 0.3, w * 0.34, h * 0.18);
  cairo_close_path(cr);
  paintBody(cr, tin, {2.5, 0.22, 0.12});
  // Carrying handles on the shoulders.
  for (int side : {-1, 1}) {
    // Angles grow clockwise on screen, so 0.5π to 1.5π bulges left and 1.5π to 2.5π bulges right.
    // The right end is written 2.5π, not 0.5π, to stay above its start.
    cairo_arc(cr, w / 2 + side * w * 0.33, h * 0.34, w * 0.1, M_PI * (side < 0 ? 0.5 : 1.5),
              M_PI * (side < 0 ? 1.5 : 2.5));
    // Stroking inside the loop empties the path; otherwise the second arc would be joined to the
    // first by a straight line.
    inkLine(cr, tin, 3.0);
  }
  roundedRect(cr, w * 0.26, 2.5, w * 0.48, h * 0.16, 3);
  paintBody(cr, tin.darker(0.1));
  // The bands span the same 3 to w - 3 as the body, and paintFlat gives them no outline of their
  // own.
  for (double y : {h * 0.55, h * 0.82}) {
    roundedRect(cr, 3, y, w - 6, 4, 1.5);
    paintFlat(cr, tin.darker(0.25), {0, 0.2, 0.1});
  }
  glint(cr, w * 0.25, h * 0.5, 4);
}

void drawHorseshoe(cairo_t* cr, double w, double h) {
  // The radius comes from the width alone. With w = 60, r is 24 and cy is 30, so the arch peaks at
  // y = 6, enough for the tube's half thickness of 5.5. The legs need h - 6 to lie below cy.
  const double r = w / 2 - 6, cx = w / 2, cy = r + 6;
  const auto shoe = [&] {
    cairo_move_to(cr, cx - r, h - 6);
    cairo_line_to(cr, cx - r, cy);
    cairo_arc(cr, cx, cy, r, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + r, h - 6);
  };
  tube(cr, shoe, kGold, 6.5, 2.25);
  for (int i = 0; i < 5; ++i) {
    // Nail holes at 1.05π, 1.275π, 1.5π, 1.725π and 1.95π, symmetrical about the top of the arch
    // and on the centre line of the tube.
    const double a = M_PI * (1.05 + i * 0.225);
    oval(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, 1.3, 1.3);
    setSource(cr, kGold.darker(0.5));
    cairo_fill(cr);
  }
  glint(cr, cx - r * 0.7, cy - r * 0.7, 4);
}

void drawCoinPot(cairo_t* cr, double w, double h) {
  const Color clay{0.62, 0.34, 0.22};
  // Coins heaped above the rim.
  for (int i = 0; i < 5; ++i) {
    // The heap is highest in the middle: y runs 0.34, 0.28, 0.22, 0.28, 0.34 of h. The pot is
    // painted afterwards and hides the lower parts of the coins.
    const double x = w * (0.25 + 0.125 * i);
    const double y = h * (0.22 + 0.06 * std::abs(i - 2));
    oval(cr, x, y, w * 0.12, h * 0.1);
    paintBody(cr, kGold, {2.0, 0.25, 0.1});
  }
  cairo_move_to(cr, w * 0.18, h * 0.28);
  cairo_line_to(cr, w * 0.82, h * 0.28);
  cairo_curve_to(cr, w * 0.82, h * 0.36, w - 2.5, h * 0.4, w - 2.5, h * 0.62);
  cairo_curve_to(cr, w - 2.5, h * 0.88, w * 0.75, h - 2.5, w / 2, h - 2.5);
  cairo_curve_to(cr, w * 0.25, h - 2.5, 2.5, h * 0.88, 2.5, h * 0.62);
  cairo_curve_to(cr, 2.5, h * 0.4, w * 0.18, h * 0.36, w * 0.18, h * 0.28);
  cairo_close_path(cr);
  paintBody(cr, clay, {2.5, 0.22, 0.12});
  // The rim is wider than the neck and straddles its top edge at 0.28 h, so it has to follow the
  // body.
  roundedRect(cr, w * 0.14, h * 0.25, w * 0.72, h * 0.1, 3);
  paintBody(cr, clay.lighter(0.1));
  oval(cr, w / 2, h * 0.65, w * 0.16, h * 0.13);
  paintBody(cr, kGold, {2.0, 0.2, 0.1});
  glint(cr, w * 0.3, h * 0.18, 3.5);
}

void drawPotato(cairo_t* cr, double w, double h) {
  const Color skin{0.8, 0.6, 0.36};
  lumpPath(cr, w / 2, h / 2, w / 2 - 2.5, h / 2 - 2.5, 8, 0.12, 45);
  paintBody(cr, skin, {2.5, 0.22, 0.12});
  for (int i = 0; i < 5; ++i) {
    // Separate seeds for x and y keep the two coordinates unrelated; the ranges 0.2 to 0.8 and
    // 0.25 to 0.75 keep the eyes away from the rim.
    const double x = w * (0.2 + 0.6 * noise(45, i));
    const double y = h * (0.25 + 0.5 * noise(46, i));
    oval(cr, x, y, 1.6, 1.2);
    setSource(cr, skin.darker(0.45));
    cairo_fill(cr);
  }
  // A sprout on the top.
  cairo_move_to(cr, w * 0.62, h * 0.12);
  cairo_curve_to(cr, w * 0.7, 2, w * 0.8, 2, w * 0.86, h * 0.08);
  // This curve ends where the first began, so the path is left unclosed and the outline's round
  // caps cover the joint.
  cairo_curve_to(cr, w * 0.78, h * 0.14, w * 0.7, h * 0.14, w * 0.62, h * 0.12);
  paintBody(cr, {0.45, 0.72, 0.3}, {2.0, 0.2, 0.1});
}

void drawAnvil(cairo_t* cr, double w, double h) {
  cairo_move_to(cr, 2.5, h * 0.12);
  cairo_line_to(cr, w * 0.82, h * 0.12);
  cairo_curve_to(cr, w * 0.92, h * 0.12, w - 2.5, h * 0.2, w - 2.5, h * 0.3);
  cairo_line_to(cr, w * 0.78, h * 0.42);
  cairo_line_to(cr, w * 0.68, h * 0.5);
  cairo_line_to(cr, w * 0.72, h * 0.78);
  cairo_line_to(cr, w * 0.86, h * 0.8);
  cairo_line_to(cr, w * 0.88, h - 2.5);
  cairo_line_to(cr, w * 0.12, h - 2.5);
  cairo_line_to(cr, w * 0.14, h * 0.8);
  cairo_line_to(cr, w * 0.28, h * 0.78);
  cairo_line_to(cr, w * 0.32, h * 0.5);
  cairo_line_to(cr, w * 0.18, h * 0.42);
  cairo_curve_to(cr, w * 0.08, h * 0.38, 2.5, h * 0.3, 2.5, h * 0.12);
  cairo_close_path(cr);
  paintBody(cr, kIron, {3.0, 0.18, 0.1});
  // Laid over the finished body as a lit strip along the working face; painted earlier, it would
  // vanish under the body.
  roundedRect(cr, w * 0.1, h * 0.1, w * 0.7, 4, 2);
  setSource(cr, kIron.lighter(0.45));
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    oval(cr, w * (0.35 + 0.12 * i), h * (0.3 + 0.1 * (i % 2)), 3, 2);
    setSource(cr, Color{0.62, 0.32, 0.16}.withAlpha(0.7));
    cairo_fill(cr);
  }
}

void drawTreasureChest(cairo_t* cr, double w, double h) {
  const Color wood{0.62, 0.36, 0.18};
  const double lidBottom = h * 0.42;
  // Gold glowing under the lifted lid.
  for (int i = 0; i < 4; ++i) {
    oval(cr, w * (0.25 + 0.17 * i), lidBottom - 2, w * 0.1, h * 0.08);
    paintBody(cr, kGold, {2.0, 0.25, 0.1});
  }
  roundedRect(cr, 3, lidBottom, w - 6, h - lidBottom - 2.5, 4);
  paintBody(cr, wood, {2.5, 0.2, 0.1});
  // A curve stays inside its control points: at h = 60 the ends are at 23.2 and the lid peaks near
  // 7.7, not at 2.5.
  cairo_move_to(cr, 3, lidBottom - 2);
  cairo_curve_to(cr, 3, 2.5, w - 3, 2.5, w - 3, lidBottom - 2);
  cairo_close_path(cr);
  paintBody(cr, wood.lighter(0.08), {2.5, 0.2, 0.1});
  // Box and lid must both be finished before the straps, which run across the two.
  for (double x : {w * 0.2, w * 0.8}) {
    roundedRect(cr, x - 4, h * 0.12, 8, h * 0.84, 2);
    paintBody(cr, kGold, {2.0, 0.2, 0.15});
  }
  roundedRect(cr, w / 2 - 6, lidBottom - 4, 12, 14, 3);
  paintBody(cr, kGold, {2.0, 0.2, 0.15});
  oval(cr, w / 2, lidBottom + 3, 2, 2.5);
  setSource(cr, kGold.darker(0.7));
  cairo_fill(cr);
  glint(cr, w * 0.33, lidBottom - 6, 4);
}

}  // namespace assetgen::game

// Materials and UI furniture of the drawing kit.
#include "core/Materials.h"

#include <algorithm>
#include <cmath>

#include "core/Rng.h"
#include "core/Shading.h"

namespace assetgen {

Color faceColor(Color base, ButtonFace face) {
  switch (face) {
    case ButtonFace::Pressed:
      return base.darker(0.18);
    case ButtonFace::Disabled:
      // Fades most of the hue, then pulls the rest a fifth of the way to mid grey. Pure red (1, 0,
      // 0) first becomes about (0.41, 0.26, 0.26), then about (0.43, 0.31, 0.31).
      return base.desaturated(0.85).mix(Color{0.55, 0.55, 0.55, 1}, 0.2);
    case ButtonFace::Normal:
      break;
  }
  return base;
}

void rivet(cairo_t* cr, double cx, double cy, double radius) {
  circlePath(cr, cx, cy, radius);
  paintShape(cr, palette::gold, {cx - radius, cy - radius, 2 * radius, 2 * radius},
             std::max(1.0, radius * 0.45));
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  // The light spot sits up and to the left; at these ratios it reaches about 0.72 of the radius
  // and so stays on the rivet.
  circlePath(cr, cx - radius * 0.3, cy - radius * 0.3, radius * 0.3);
  cairo_fill(cr);
}

namespace {

// Needs a clip set by the caller, because streaks start up to 20 px left of the box and may run
// past its right edge.
void woodGrain(cairo_t* cr, Box box, std::uint32_t seed) {
  Rng rng(seed);
  // A quarter of the height, held between 18 and 40: 60 px gives 18, 100 gives 25 and 200 gives
  // 40.
  const double plank = std::clamp(box.h / 4, 18.0, 40.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The first seam lies one plank down and none falls in the last 4 px: a height of 100 has seams
  // at 25, 50 and 75, not on the bottom edge.
  for (double y = box.y + plank; y < box.bottom() - 4; y += plank) {
    setSource(cr, palette::woodDark.withAlpha(0.55));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, box.x, y);
    cairo_line_to(cr, box.right(), y);
    cairo_stroke(cr);
  }
  // Grows with the area so large panels look as dense as small ones, and never drops below 3: 300
  // by 100 gives 36.
  const int streaks = static_cast<int>(box.w * box.h / 900) + 3;
  for (int i = 0; i < streaks; ++i) {
    const double y = rng.range(box.y, box.bottom());
    const double x = rng.range(box.x - 20, box.right());
    const double len = rng.range(30, 120);
    setSource(cr, (i % 3 == 0 ? palette::woodLight : palette::woodDark).withAlpha(0.25));
    cairo_set_line_width(cr, rng.range(1, 2.5));
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len / 3, y + rng.range(-3, 3), x + 2 * len / 3, y + rng.range(-3, 3),
                   x + len, y);
    cairo_stroke(cr);
  }
}

void cornerRivets(cairo_t* cr, Box box, double inset, double radius) {
  rivet(cr, box.x + inset, box.y + inset, radius);
  rivet(cr, box.right() - inset, box.y + inset, radius);
  rivet(cr, box.x + inset, box.bottom() - inset, radius);
  rivet(cr, box.right() - inset, box.bottom() - inset, radius);
}

}  // namespace

void woodPanel(cairo_t* cr, Box box, double radius, std::uint32_t seed) {
  // Half of the 3 px outline falls outside the body, so this inset keeps it within box.
  const Box body = box.inset(1.5);
  roundedRectPath(cr, body, radius);
  shadeFill(cr, palette::wood, body);
  cairo_save(cr);
  // Uses the body path still current after shadeFill and consumes it, which is why the path is
  // built again for the outline.
  cairo_clip(cr);
  woodGrain(cr, body, seed);
  const Box bevel = body.inset(5);
  // The radius shrinks by the same 5 px as the box, so the bevel runs parallel to the edge round
  // the corners.
  roundedRectPath(cr, bevel, std::max(2.0, radius - 5));
  setSource(cr, palette::woodLight.withAlpha(0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Drawn after the restore, since the clip would cut off the outer half of the line.
  roundedRectPath(cr, body, radius);
  setSource(cr, palette::woodDark.outline());
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  const double r = std::clamp(std::min(box.w, box.h) * 0.035, 3.0, 6.0);
  // The rivet's edge stays at least 6 px inside the body, and large corner radii push it further
  // in: with r = 3.5, a radius of 10 gives 9.5 and a radius of 40 gives 22.
  cornerRivets(cr, body, std::max(radius * 0.55, r + 6), r);
}

void goldPanel(cairo_t* cr, Box box, double radius, Color inside) {
  const Box rim = box.inset(1.5);
  roundedRectPath(cr, rim, radius);
  paintShape(cr, palette::gold, rim, 3);
  // Six percent of the shorter side, within 7 to 18, so a 200 px side gives 12.
  const double border = std::clamp(std::min(box.w, box.h) * 0.06, 7.0, 18.0);
  const Box inner = rim.inset(border);
  roundedRectPath(cr, inner, std::max(2.0, radius - border));
  shadeFill(cr, inside, inner);
  setSource(cr, palette::goldDeep.outline());
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  glossHighlight(cr, {rim.x, rim.y, rim.w, border * 2}, border);
  const double r = std::clamp(border * 0.3, 2.5, 5.0);
  // Centres the rivets about mid-rim: a border of 12 gives r = 3.6 at 7 px in, covering 3.4 to
  // 10.6 and so clear of the inner panel.
  cornerRivets(cr, rim, border / 2 + 1, r);
}

void stoneBlock(cairo_t* cr, Box box, double radius, Color base, std::uint32_t seed) {
  const Box body = box.inset(1.5);
  roundedRectPath(cr, body, radius);
  shadeFill(cr, base, body);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  Rng rng(seed);
  // Speckle count follows the area, with at least 4: a 60 by 40 box has a 57 by 37 body and gets
  // 17 + 4 = 21.
  const int speckles = static_cast<int>(body.w * body.h / 120) + 4;
  for (int i = 0; i < speckles; ++i) {
    const Color c = rng.uniform() < 0.5 ? base.darker(0.3) : base.lighter(0.3);
    setSource(cr, c.withAlpha(0.5));
    circlePath(cr, rng.range(body.x, body.right()), rng.range(body.y, body.bottom()),
               rng.range(0.8, 2.2));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  setSource(cr, base.outline());
  cairo_set_line_width(cr, kOutlineWidth);
  cairo_stroke(cr);
}

// Lays a dark plate first and a face 4 px shorter over it, so the uncovered strip at the bottom
// reads as the lip. Pressing lowers the face by 2 px, which halves the lip and bares 2 px of plate
// at the top.
Box glossyButton(cairo_t* cr, Box box, double radius, Color base, ButtonFace face) {
  const Color color = faceColor(base, face);
  const Box plate = box.inset(1.5);
  roundedRectPath(cr, plate, radius);
  setSource(cr, color.darker(0.45));
  cairo_fill(cr);
  const double drop = face == ButtonFace::Pressed ? 2 : 0;
  const Box top{plate.x, plate.y + drop, plate.w, plate.h - 4};
  roundedRectPath(cr, top, radius);
  shadeFill(cr, color, top);
  setSource(cr, color.outline());
  cairo_set_line_width(cr, kOutlineWidth);
  cairo_stroke(cr);
  if (face != ButtonFace::Disabled) glossHighlight(cr, top, radius);
  // The path is rebuilt because the fill and stroke before it have consumed the plate's; this
  // outline encloses face and lip together.
  roundedRectPath(cr, plate, radius);
  setSource(cr, color.outline());
  cairo_set_line_width(cr, kOutlineWidth);
  cairo_stroke(cr);
  return top;
}

// The dark disc sits 2 px low to form the lip. With radius 20 it ends at cy + 19.5 and the face at
// cy + 16.5, leaving 3 px, or 1 px when pressed.
Box roundButton(cairo_t* cr, double cx, double cy, double radius, Color base, ButtonFace face) {
  const Color color = faceColor(base, face);
  const double r = radius - 1.5;
  circlePath(cr, cx, cy + 2, r - 1);
  setSource(cr, color.darker(0.45));
  cairo_fill(cr);
  const double drop = face == ButtonFace::Pressed ? 2 : 0;
  const Box faceBox{cx - r + 1, cy - r + 1 + drop, 2 * r - 2, 2 * r - 3};
  ellipsePath(cr, faceBox);
  paintShape(cr, color, faceBox);
  if (face != ButtonFace::Disabled) glossHighlight(cr, faceBox.inset(faceBox.w * 0.05), r);
  return faceBox;
}

void coin(cairo_t* cr, double cx, double cy, double radius) {
  const Box box{cx - radius, cy - radius, 2 * radius, 2 * radius};
  circlePath(cr, cx, cy, radius - 1.2);
  paintShape(cr, palette::gold, box);
  // The ring and the star stay apart: at radius 20 the ring's inner edge is at 12.4 and the star's
  // tips reach 8.4.
  circlePath(cr, cx, cy, radius * 0.68);
  setSource(cr, palette::goldDeep);
  cairo_set_line_width(cr, std::max(1.5, radius * 0.12));
  cairo_stroke(cr);
  starPath(cr, cx, cy, radius * 0.42, radius * 0.2, 5);
  setSource(cr, palette::goldDeep.withAlpha(0.8));
  cairo_fill(cr);
  glint(cr, cx - radius * 0.45, cy - radius * 0.45, radius * 0.35);
}

void gem(cairo_t* cr, Box b, Color base) {
  const double crownY = b.y + b.h * 0.35;
  // Clockwise from the top left, with the widest line at 35% of the height. A 100 by 100 box at
  // the origin gives (22, 1.5), (78, 1.5), (98.5, 35), (50, 98.5) and (1.5, 35).
  const double pts[] = {
      b.x + b.w * 0.22, b.y + 1.5, b.right() - b.w * 0.22, b.y + 1.5, b.right() - 1.5,
      crownY,           b.cx(),    b.bottom() - 1.5,       b.x + 1.5, crownY};
  polygonPath(cr, pts, 5);
  paintShape(cr, base, b, 2);
  cairo_set_line_width(cr, 1.2);
  setSource(cr, base.lighter(0.5).withAlpha(0.8));
  cairo_move_to(cr, b.x + 3, crownY);
  cairo_line_to(cr, b.right() - 3, crownY);
  cairo_move_to(cr, b.x + b.w * 0.36, crownY);
  cairo_line_to(cr, b.cx(), b.bottom() - 4);
  cairo_line_to(cr, b.right() - b.w * 0.36, crownY);
  cairo_stroke(cr);
  // The lower right corner at 36% of the width is where the left pavilion line starts, so the pale
  // facet meets that line.
  const double facet[] = {b.x + b.w * 0.24, b.y + 3, b.cx(),  b.y + 3,
                          b.x + b.w * 0.36, crownY,  b.x + 4, crownY};
  polygonPath(cr, facet, 4);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_fill(cr);
  glint(cr, b.x + b.w * 0.32, b.y + b.h * 0.22, std::max(3.0, b.w * 0.16));
}

}  // namespace assetgen

// The baffles that stop a hook: a nailed plank barricade and a riveted iron slab.
#include <initializer_list>

#include "art/game/FieldProps.h"
#include "art/game/Ink.h"

namespace assetgen::game {
namespace {

void rivet(cairo_t* cr, double x, double y, double r, Color metal) {
  oval(cr, x, y, r, r);
  paintBody(cr, metal.lighter(0.2), {1.5, 0.3, 0.2});
}

}  // namespace

void drawPlankBaffle(cairo_t* cr, double w, double h) {
  const Color wood{0.7, 0.45, 0.24};
  const Color iron{0.45, 0.44, 0.46};
  const int planks = 3;
  // Leaves a 2.5 margin above and below the stack: at h = 65 each plank is 20 high.
  const double ph = (h - 5) / planks;
  for (int i = 0; i < planks; ++i) {
    // Planks of slightly different lengths, so the barricade looks knocked together.
    const double inset = i == 1 ? 4 : 2 * i;
    // The width is the same for each plank, so the inset shifts it sideways: by 0, 4 and 4 from
    // top to bottom.
    roundedRect(cr, 2.5 + inset, 2.5 + i * ph, w - 9, ph, 3);
    paintBody(cr, i % 2 ? wood.darker(0.08) : wood, {2.5, 0.25, 0.12});
    // Grain lines.
    SavedState saved(cr);
    setSource(cr, wood.darker(0.35).withAlpha(0.6));
    cairo_set_line_width(cr, 1.5);
    for (int g = 0; g < 2; ++g) {
      // The two lines run at 35% and 65% of the plank's height, the lower one starting 0.3w
      // further right.
      const double y = 2.5 + i * ph + ph * (0.35 + 0.3 * g);
      cairo_move_to(cr, w * (0.15 + 0.3 * g), y);
      cairo_curve_to(cr, w * (0.3 + 0.3 * g), y - 2, w * (0.4 + 0.3 * g), y + 2,
                     w * (0.55 + 0.3 * g), y);
      cairo_stroke(cr);
    }
  }
  // Iron straps with nails at both ends.
  for (double x : {w * 0.16, w * 0.84}) {
    roundedRect(cr, x - 5, 2.5, 10, h - 5, 2);
    paintBody(cr, iron, {2.0, 0.25, 0.15});
    // One nail at the middle height of each plank, drawn after the strap so it shows on top.
    for (int i = 0; i < planks; ++i) rivet(cr, x, 2.5 + (i + 0.5) * ph, 2.2, iron);
  }
}

void drawIronBaffle(cairo_t* cr, double w, double h) {
  const Color iron{0.5, 0.52, 0.56};
  roundedRect(cr, 2.5, 2.5, w - 5, h - 5, 6);
  paintBody(cr, iron, {3.0, 0.15, 0.1});
  roundedRect(cr, 9, 9, w - 18, h - 18, 4);
  paintFlat(cr, iron.darker(0.1), {0, 0.1, 0.12});
  // A warning stripe across the slab.
  {
    // Limits the clip to this block; the corner rivets drawn afterwards would otherwise be cut off
    // by it.
    SavedState saved(cr);
    roundedRect(cr, 9, h * 0.42, w - 18, h * 0.16, 2);
    cairo_clip(cr);
    setSource(cr, {0.98, 0.78, 0.18});
    cairo_paint(cr);
    setSource(cr, {0.22, 0.18, 0.16});
    // Bars 7 wide every 14 leave equal yellow gaps. They lean right by 0.2h, so starting at -h
    // covers the left end too, and they overshoot the stripe slightly above and below for the clip
    // to trim.
    for (double x = -h; x < w + h; x += 14) {
      cairo_move_to(cr, x, h * 0.6);
      cairo_line_to(cr, x + 7, h * 0.6);
      cairo_line_to(cr, x + 7 + h * 0.2, h * 0.4);
      cairo_line_to(cr, x + h * 0.2, h * 0.4);
      cairo_close_path(cr);
    }
    cairo_fill(cr);
  }
  for (double x : {8.0, w - 8}) {
    for (double y : {8.0, h - 8}) rivet(cr, x, y, 3, iron);
  }
}

}  // namespace assetgen::game

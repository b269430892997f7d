// Eyes, mouths, limbs and the carried diamond shared by the animals.
#include "art/game/AnimalFace.h"

#include <cmath>

#include "art/game/Minerals.h"

namespace assetgen::game {

void animalEye(cairo_t* cr, double x, double y, double r, const AnimalPose& pose) {
  if (pose.caught) {
    oval(cr, x, y, r * 1.3, r * 1.5);
    paintBody(cr, {1, 1, 1}, {1.8, 0.1, 0.0});
    // The pupil stays left of the eye's centre: its own centre runs from x - 0.5r at wiggle -1 to
    // x - 0.1r at wiggle 1.
    oval(cr, x - r * 0.3 + pose.wiggle * r * 0.2, y, r * 0.6, r * 0.7);
    setSource(cr, {0.12, 0.08, 0.06});
    cairo_fill(cr);
    return;
  }
  oval(cr, x, y, r * 0.8, r);
  setSource(cr, {0.12, 0.08, 0.06});
  cairo_fill(cr);
  oval(cr, x - r * 0.3, y - r * 0.35, r * 0.3, r * 0.3);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

void animalMouth(cairo_t* cr, double x, double y, double r, const AnimalPose& pose, Color skin) {
  if (pose.caught) {
    oval(cr, x, y, r * 0.7, r * (0.8 + 0.2 * pose.wiggle));
    setSource(cr, {0.45, 0.12, 0.12});
    // Keeps the path, so the ink line below outlines the same opening; a plain fill would leave it
    // nothing to stroke.
    cairo_fill_preserve(cr);
    inkLine(cr, skin, 1.8);
    return;
  }
  // With y pointing down these angles sweep the lower part of the circle, which gives a smile. Its
  // lowest point lies at y + 0.2r.
  cairo_arc(cr, x, y - r * 0.4, r * 0.6, 0.15 * M_PI, 0.85 * M_PI);
  inkLine(cr, skin, 2.0);
}

void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Color colour) {
  tube(
      cr,
      [=] {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
      },
      colour, width);
}

void carriedDiamond(cairo_t* cr, double cx, double cy, double size) {
  SavedState saved(cr);
  // The diamond is 0.9 as high as wide, so 0.45 of size is half its height.
  cairo_translate(cr, cx - size / 2, cy - size * 0.45);
  drawDiamond(cr, size, size * 0.9, {0.72, 0.9, 1.0});
}

}  // namespace assetgen::game

// The little mine cart the cart animals push: a wooden tub with iron bands on two spoked wheels.
#include <cmath>
#include <initializer_list>

#include "art/game/Animals.h"
#include "art/game/Ink.h"

namespace assetgen::game {

void drawMineCart(cairo_t* cr, double x0, double x1, double rimY, double groundY, double roll,
                  double tilt) {
  const Color wood{0.6, 0.38, 0.2};
  const Color iron{0.38, 0.38, 0.42};
  const double wheelR = 5;
  const double axleY = groundY - wheelR;
  const double w = x1 - x0;
  SavedState saved(cr);
  cairo_translate(cr, (x0 + x1) / 2, axleY);
  cairo_rotate(cr, tilt);
  cairo_translate(cr, -(x0 + x1) / 2, -axleY);
  // Wheels first: the tub's bottom hides their upper halves.
  for (double t : {0.25, 0.75}) {
    const double cx = x0 + w * t;
    oval(cr, cx, axleY, wheelR, wheelR);
    paintBody(cr, iron, {2.0, 0.2, 0.1});
    for (int s = 0; s < 2; ++s) {
      const double a = roll * 2 * M_PI + s * M_PI / 2;
      cairo_move_to(cr, cx + std::cos(a) * wheelR * 0.7, axleY + std::sin(a) * wheelR * 0.7);
      cairo_line_to(cr, cx - std::cos(a) * wheelR * 0.7, axleY - std::sin(a) * wheelR * 0.7);
    }
    inkLine(cr, iron.lighter(0.4), 1.5);
  }
  // Tub: slightly wider at the rim.
  const double bottom = axleY + 1;
  cairo_move_to(cr, x0, rimY);
  cairo_line_to(cr, x1, rimY);
  cairo_line_to(cr, x1 - w * 0.1, bottom);
  cairo_line_to(cr, x0 + w * 0.1, bottom);
  cairo_close_path(cr);
  paintBody(cr, wood, {2.5, 0.2, 0.1});
  roundedRect(cr, x0 - 1, rimY - 1.5, w + 2, 4, 1.5);
  paintBody(cr, iron, {2.0, 0.2, 0.1});
  for (double t : {0.3, 0.7}) {
    cairo_move_to(cr, x0 + w * t, rimY + 3);
    cairo_line_to(cr, x0 + w * t, bottom - 2);
  }
  inkLine(cr, wood, 2.0);
}

}  // namespace assetgen::game

// The temple cat: a lean sand-coloured cat with a golden collar, stepping in a four-beat walk with
// its tail curled up; it wears a diamond as a pendant when it carries one.
#include <cmath>

#include "art/game/AnimalFace.h"

namespace assetgen::game {
namespace {

const Color kFur{0.92, 0.72, 0.42};
const Color kGold{0.98, 0.76, 0.2};
constexpr double kGround = 47;

}  // namespace

SpeciesBox catBox() {
  return {64, 50};
}

void drawCat(cairo_t* cr, const AnimalPose& pose, Carry carry) {
  const double a = pose.phase * 2 * M_PI;
  const double swing = pose.caught ? 0 : 4.5;
  const auto leg = [&](double hipX, double offset, Color colour) {
    const double s =
        pose.caught ? 4 * pose.wiggle * (offset > 1 ? -1 : 1) : swing * std::sin(a + offset);
    const double raise = pose.caught ? 3 : std::max(0.0, std::cos(a + offset)) * 2.5;
    limb(cr, hipX, 28, hipX + s, kGround - 2 - raise, 4, colour);
    oval(cr, hipX + s - 1, kGround - 2 - raise, 3.2, 2.2);
    paintBody(cr, colour, {1.8, 0.2, 0.1});
  };
  SavedState saved(cr);
  cairo_translate(cr, 1, 2);  // room for the ear tips and the tail
  const Color far = kFur.darker(0.12);
  leg(20, M_PI, far);
  leg(44, 0, far);
  // Tail curling up over the back.
  const double flick = pose.caught ? 4 * pose.wiggle : 2 * std::sin(a);
  tube(
      cr,
      [&] {
        cairo_move_to(cr, 50, 26);
        cairo_curve_to(cr, 57, 24, 57, 12, 53 + flick, 5);
      },
      kFur, 3.5);
  oval(cr, 34, 27, 18, 9);
  paintBody(cr, kFur, {2.5, 0.2, 0.1});
  // Tabby stripes.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 30 + i * 7, 19);
    cairo_line_to(cr, 28 + i * 7, 25);
  }
  inkLine(cr, kFur, 2.0);
  leg(24, 0, kFur);
  leg(47, M_PI, kFur);
  // Neck, then the head with tall ears.
  const double bob = pose.caught ? 0 : 0.8 * std::sin(2 * a);
  oval(cr, 20, 23 + bob * 0.5, 6.5, 6);
  paintBody(cr, kFur, {2.5, 0.2, 0.1});
  for (double x : {8.0, 17.0}) {
    cairo_move_to(cr, x, 12 + bob);
    cairo_line_to(cr, x + 2, 1.5 + bob);
    cairo_line_to(cr, x + 7, 10 + bob);
    cairo_close_path(cr);
    paintBody(cr, kFur, {2.2, 0.2, 0.1});
  }
  oval(cr, 14, 18 + bob, 10, 8.5);
  paintBody(cr, kFur, {2.5, 0.2, 0.1});
  roundedRect(cr, 10, 25 + bob, 12, 3.5, 1.5);
  paintBody(cr, kGold, {1.8, 0.2, 0.1});
  if (carry == Carry::Diamond) carriedDiamond(cr, 15, 33 + bob, 14);
  oval(cr, 5.5, 20 + bob, 1.6, 1.3);
  setSource(cr, {0.85, 0.45, 0.45});
  cairo_fill(cr);
  for (double dy : {-1.0, 1.5}) {
    cairo_move_to(cr, 7, 21 + bob + dy);
    cairo_line_to(cr, 1, 20 + bob + dy * 2);
  }
  inkLine(cr, kFur.lighter(0.5), 1.2);
  animalEye(cr, 11, 16 + bob, 2.1, pose);
  animalEye(cr, 17, 16 + bob, 2.1, pose);
  animalMouth(cr, 8, 23.5 + bob, 1.8, pose, kFur);
}

}  // namespace assetgen::game

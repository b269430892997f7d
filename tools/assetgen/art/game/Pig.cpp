// The farm pig: round and pink, trotting on four short legs in diagonal pairs, with a curly tail
// and a diamond strapped to its back when it carries one.
#include <algorithm>
#include <cmath>

#include "art/game/AnimalFace.h"

namespace assetgen::game {
namespace {

const Color kSkin{0.98, 0.66, 0.7};
constexpr double kGround = 45;

}  // namespace

SpeciesBox pigBox() {
  return {64, 46};
}

void drawPig(cairo_t* cr, const AnimalPose& pose, Carry carry) {
  const double step = std::sin(pose.phase * 2 * M_PI);
  const double bob = pose.caught ? 0 : std::abs(std::cos(pose.phase * 2 * M_PI)) * 1.5;
  const double swing = pose.caught ? 4 * pose.wiggle : 4 * step;
  SavedState saved(cr);
  cairo_translate(cr, 2, 0);  // room for the snout and the tail
  cairo_translate(cr, 0, -bob);
  // A leg ending in a dark trotter; the leg swinging forward lifts its foot off the ground.
  const auto trotter = [&](double hipX, double hipY, double reach, double ground, double width,
                           Color colour) {
    const double lift = pose.caught ? 0 : std::max(0.0, reach / 4) * 1.5;
    limb(cr, hipX, hipY, hipX + reach, ground - lift, width, colour);
    roundedRect(cr, hipX + reach - width / 2 - 0.5, ground - lift - 1, width + 1, 3.5, 1.2);
    paintBody(cr, kSkin.darker(0.45), {1.5, 0.2, 0.1});
  };
  // Far legs first, then the body, then the near legs in front of it.
  const Color far = kSkin.darker(0.12);
  trotter(20, 32, -swing, kGround - 3 + bob, 5, far);
  trotter(44, 32, swing, kGround - 3 + bob, 5, far);
  // Curly tail.
  tube(
      cr,
      [cr] {
        cairo_move_to(cr, 53, 22);
        cairo_curve_to(cr, 60, 18, 58, 12, 55, 14);
        cairo_curve_to(cr, 52, 16, 56, 20, 59, 17);
      },
      kSkin, 2.0, 1.25);
  oval(cr, 35, 27, 20, 13);
  paintBody(cr, kSkin, {2.5, 0.2, 0.1});
  trotter(25, 34, swing, kGround - 2 + bob, 5.5, kSkin);
  trotter(47, 34, -swing, kGround - 2 + bob, 5.5, kSkin);
  if (carry == Carry::Diamond) {
    roundedRect(cr, 31, 13, 6, 26, 2);
    paintBody(cr, {0.55, 0.34, 0.2}, {1.8, 0.2, 0.1});
    carriedDiamond(cr, 34, 9, 18);
  }
  // Head with floppy ears and a big snout.
  oval(cr, 15, 23, 11, 10);
  paintBody(cr, kSkin, {2.5, 0.2, 0.1});
  const double flop = pose.caught ? 2 * pose.wiggle : step;
  cairo_move_to(cr, 14, 15);
  cairo_line_to(cr, 20 + flop, 6);
  cairo_line_to(cr, 24, 16);
  cairo_close_path(cr);
  paintBody(cr, kSkin.darker(0.05), {2.2, 0.2, 0.1});
  oval(cr, 6, 26, 5, 5.5);
  paintBody(cr, kSkin.darker(0.1), {2.2, 0.2, 0.1});
  for (double y : {24.0, 28.0}) {
    oval(cr, 4.5, y, 1, 1.4);
    setSource(cr, kSkin.darker(0.6));
    cairo_fill(cr);
  }
  animalEye(cr, 13, 20, 2.1, pose);
  animalMouth(cr, 12, 31, 2.3, pose, kSkin);
}

}  // namespace assetgen::game

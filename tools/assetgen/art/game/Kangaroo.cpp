// The outback kangaroo: a hopping cycle (crouch, push off, fly with feet tucked back, land with a
// squash), long ears, a big tail for balance and a pouch that can hold a diamond.
#include <cmath>

#include "art/game/AnimalFace.h"

namespace assetgen::game {
namespace {

const Color kFur{0.8, 0.5, 0.3};
const Color kBelly{0.96, 0.84, 0.66};
constexpr double kGround = 59;
constexpr double kHopRoom = 9;  // headroom above the ears for the top of the hop

}  // namespace

SpeciesBox kangarooBox() {
  return {58, 60 + kHopRoom};
}

void drawKangaroo(cairo_t* cr, const AnimalPose& pose, Carry carry) {
  // Hop height follows a half sine per cycle; the body squashes when the feet touch down.
  const double air = pose.caught ? 0.5 : std::sin(pose.phase * M_PI);
  const double lift = pose.caught ? 0 : air * 9;
  const double squash = pose.caught ? 1.0 : 0.93 + 0.07 * air;
  const double tuck = pose.caught ? 0.6 + 0.4 * pose.wiggle : air;

  SavedState saved(cr);
  cairo_translate(cr, 30, kGround + kHopRoom);
  cairo_scale(cr, 1 / std::sqrt(squash), squash);
  cairo_translate(cr, -30, -kGround - lift);

  // Tail: sweeps down while airborne, rests on the ground when standing.
  cairo_move_to(cr, 38, 42);
  cairo_curve_to(cr, 46, 46, 52, 50 - tuck * 6, 55, 56 - tuck * 8);
  cairo_curve_to(cr, 50, 56 - tuck * 6, 42, 54, 36, 50);
  cairo_close_path(cr);
  paintBody(cr, kFur, {2.5, 0.2, 0.1});
  // Foot: flat on the ground, kicked back in the air.
  const double footAngle = tuck * 0.6;
  {
    SavedState foot(cr);
    cairo_translate(cr, 38, 56);
    cairo_rotate(cr, -footAngle);
    roundedRect(cr, -22, -4, 24, 7, 3.5);
    paintBody(cr, kFur.darker(0.1), {2.5, 0.25, 0.1});
  }
  oval(cr, 35, 46, 10, 12);
  paintBody(cr, kFur, {2.5, 0.2, 0.1});
  // Body leaning forward.
  {
    SavedState body(cr);
    cairo_translate(cr, 27, 37);
    cairo_rotate(cr, 0.35);
    oval(cr, 0, 0, 11, 16);
    paintBody(cr, kFur, {2.5, 0.2, 0.1});
    oval(cr, -3, 4, 6.5, 10);
    paintFlat(cr, kBelly, {0, 0.15, 0.1});
  }
  if (carry == Carry::Diamond) carriedDiamond(cr, 20, 39, 18);
  // Arms.
  const double reach = pose.caught ? 6 * pose.wiggle : 2 * air;
  limb(cr, 19, 31, 12, 36 - reach, 3.5, kFur);
  // Head with long ears and a snout pointing left.
  const double earFlop = pose.caught ? 3 * pose.wiggle : -2 * air;
  for (double dx : {0.0, 5.0}) {
    cairo_move_to(cr, 20 + dx, 14);
    cairo_curve_to(cr, 17 + dx + earFlop, 6, 19 + dx + earFlop, 1.5, 22 + dx + earFlop, 2);
    cairo_curve_to(cr, 25 + dx + earFlop, 3, 26 + dx, 9, 25 + dx, 15);
    cairo_close_path(cr);
    paintBody(cr, dx > 0 ? kFur : kFur.darker(0.08), {2.2, 0.2, 0.1});
  }
  oval(cr, 19, 19, 9, 7.5);
  paintBody(cr, kFur, {2.5, 0.2, 0.1});
  oval(cr, 11, 22, 6, 4.5);
  paintBody(cr, kBelly, {2.2, 0.2, 0.1});
  oval(cr, 6.5, 20.5, 2.2, 1.7);
  setSource(cr, {0.2, 0.12, 0.1});
  cairo_fill(cr);
  animalEye(cr, 17, 17, 2.2, pose);
  animalMouth(cr, 10, 25, 2.4, pose, kBelly);
}

}  // namespace assetgen::game

// The ice-cave seal: a sleek blue-grey body that humps forward on its front flippers, tail flippers
// lifting in counter-time, and a diamond balanced on its head when it carries one.
#include <cmath>

#include "art/game/AnimalFace.h"

namespace assetgen::game {
namespace {

const Color kHide{0.5, 0.52, 0.6};  // slate grey, so it stands out against blue ice
const Color kBelly{0.82, 0.88, 0.92};

}  // namespace

SpeciesBox sealBox() {
  return {70, 42};
}

void drawSeal(cairo_t* cr, const AnimalPose& pose, Carry carry) {
  const double wave = pose.caught ? pose.wiggle : std::sin(pose.phase * 2 * M_PI);
  const double hump = pose.caught ? 2 : 3 + 4.5 * wave;  // how high the back arches
  const double lift = pose.caught ? 4 * pose.wiggle : 3.5 * std::max(0.0, -wave);
  SavedState saved(cr);
  cairo_translate(cr, 2, 0);  // room for the nose
  // Tail flippers.
  cairo_move_to(cr, 56, 34 - lift);
  cairo_line_to(cr, 66, 28 - lift * 1.5);
  cairo_line_to(cr, 64, 36 - lift);
  cairo_line_to(cr, 66, 41 - lift * 0.5);
  cairo_close_path(cr);
  paintBody(cr, kHide.darker(0.1), {2.2, 0.2, 0.1});
  // Body: a teardrop from the raised head to the tail, humped by the wave.
  cairo_move_to(cr, 12, 22);
  cairo_curve_to(cr, 18, 14 - hump, 40, 16 - hump, 58, 32 - lift);
  cairo_curve_to(cr, 60, 36 - lift, 56, 40, 50, 40);
  cairo_line_to(cr, 18, 40);
  cairo_curve_to(cr, 10, 40, 8, 30, 12, 22);
  cairo_close_path(cr);
  paintBody(cr, kHide, {2.5, 0.2, 0.1});
  oval(cr, 26, 36, 13, 4);
  paintFlat(cr, kBelly, {0, 0.1, 0.1});
  // Front flipper pushing against the ground.
  {
    SavedState flipper(cr);
    cairo_translate(cr, 24, 34);
    cairo_rotate(cr, 0.5 + 0.35 * wave);
    oval(cr, 0, 5, 3.5, 7);
    paintBody(cr, kHide.darker(0.08), {2.2, 0.2, 0.1});
  }
  // Head up front.
  const double nod = pose.caught ? 0 : 1.5 * wave;
  oval(cr, 14, 15 + nod, 10, 9);
  paintBody(cr, kHide, {2.5, 0.2, 0.1});
  oval(cr, 6, 19 + nod, 5, 3.8);
  paintBody(cr, kBelly, {2.0, 0.2, 0.1});
  oval(cr, 3.5, 17 + nod, 1.8, 1.5);
  setSource(cr, {0.15, 0.12, 0.12});
  cairo_fill(cr);
  for (double dy : {-1.0, 1.5}) {
    cairo_move_to(cr, 7, 19 + nod + dy);
    cairo_line_to(cr, 1.5, 19 + nod + dy * 2);
  }
  inkLine(cr, kBelly, 1.5);
  animalEye(cr, 12, 12 + nod, 2.3, pose);
  animalMouth(cr, 8, 23 + nod, 2.0, pose, kBelly);
  if (carry == Carry::Diamond) carriedDiamond(cr, 13, 1.5 + nod, 18);
}

}  // namespace assetgen::game

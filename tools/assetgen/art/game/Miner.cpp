// The miner: yellow hard hat with a lamp, big nose and moustache, red shirt under blue overalls,
// sturdy boots planted on the frame's bottom edge (he stands on his vehicle there).
#include "art/game/Miner.h"

#include <cmath>
#include <initializer_list>

#include "art/game/AnimalFace.h"
#include "art/game/Ink.h"

namespace assetgen::game {
namespace {

// Builds one picture of the miner from a MinerPose, back to front: boots, legs, torso, head, hat,
// then sweat, steam and arms. drawMiner paints the boots in plain frame coordinates and everything
// above them under a lean, squash and lift transform. The arms come last, outside that transform,
// joining the moved shoulders to hands given in frame pixels. Each helper builds a cairo path that
// the next paint call consumes, so the order of calls decides both what is drawn and what covers
// what.
const Color kSkin{0.98, 0.78, 0.6};
const Color kHat{0.98, 0.8, 0.18};
const Color kShirt{0.86, 0.26, 0.2};
const Color kDenim{0.25, 0.42, 0.72};
const Color kBoot{0.42, 0.26, 0.16};
const Color kHair{0.45, 0.26, 0.14};
const Color kInk{0.16, 0.08, 0.05};
constexpr double kCx = 32;
// One pixel short of the 72-pixel frame, which leaves room for the boots' outline.
constexpr double kFeet = 71;

void boots(cairo_t* cr) {
  for (double x : {kCx - 13, kCx + 2}) {
    roundedRect(cr, x, kFeet - 8, 11, 8, 3.5);
    paintBody(cr, kBoot, {2.5, 0.2, 0.1});
  }
}

void legs(cairo_t* cr) {
  // The bottom at 66 overlaps the boot tops at 63, so a small lift opens no gap between body and
  // boots.
  roundedRect(cr, kCx - 12, 50, 24, 16, 4);
  paintBody(cr, kDenim, {2.5, 0.18, 0.1});
  // The crease starts at 56 because the torso, painted afterwards, covers the overalls down to
  // there.
  cairo_move_to(cr, kCx, 56);
  cairo_line_to(cr, kCx, 65);
  inkLine(cr, kDenim, 2.0);
}

void arm(cairo_t* cr, double shoulderX, double shoulderY, double handX, double handY) {
  limb(cr, shoulderX, shoulderY, handX, handY, 6.5, kShirt);
  // The hand goes on after the sleeve to cover its end.
  oval(cr, handX, handY, 4.2, 4.2);
  paintBody(cr, kSkin, {2.2, 0.2, 0.1});
}

void torso(cairo_t* cr) {
  roundedRect(cr, kCx - 13, 35, 26, 21, 8);
  paintBody(cr, kShirt, {2.5, 0.18, 0.1});
  // Overall bib with straps and brass buttons.
  roundedRect(cr, kCx - 8, 41, 16, 14, 3);
  paintBody(cr, kDenim, {2.2, 0.15, 0.1});
  for (int side : {-1, 1}) {
    tube(
        cr,
        [&] {
          cairo_move_to(cr, kCx + side * 6, 42);
          cairo_line_to(cr, kCx + side * 10, 36);
        },
        kDenim, 2.5, 1.0);
    oval(cr, kCx + side * 5.5, 43.5, 1.6, 1.6);
    setSource(cr, {0.98, 0.8, 0.3});
    cairo_fill(cr);
  }
  roundedRect(cr, kCx - 4, 47, 8, 5, 1.5);
  paintFlat(cr, kDenim.darker(0.15), {0, 0.1, 0.1});
}

// Both eyes share one set of offsets: side is -1 or 1, so x - side * n lies towards the nose and x
// + side * n away from it.
void eyes(cairo_t* cr, const MinerPose& pose, double y) {
  for (int side : {-1, 1}) {
    const double x = kCx + side * 5.5;
    // Angry is left out here because its case paints its own brow after the eye, which lets the
    // brow lie over the white.
    if (pose.eyes != MinerEyes::Angry) {
      // Bushy brows; straining knits them towards the nose.
      const double knit = pose.eyes == MinerEyes::Squeezed ? 1.5 : 0;
      cairo_move_to(cr, x - side * (3 - knit), y - 4.5 + knit);
      cairo_curve_to(cr, x - side * 1, y - 6.5, x + side * 1.5, y - 6.5, x + side * 3.2, y - 5);
      solidLine(cr, kHair, 2.4);
    }
    switch (pose.eyes) {
      case MinerEyes::Open:
        oval(cr, x, y, 2.6, 3.2);
        cairo_set_source_rgb(cr, 1, 1, 1);
        // Filling with preserve keeps the path alive, so inkLine can rim the same oval without
        // building it again.
        cairo_fill_preserve(cr);
        inkLine(cr, kSkin, 1.5);
        // With y at 22.5 the pupil's centre moves from 23.1 at lookDown 0 to 24.3 at 1. Only open
        // eyes follow lookDown.
        oval(cr, x + side * 0.3, y + 0.6 + pose.lookDown * 1.2, 1.5, 1.8);
        setSource(cr, kInk);
        cairo_fill(cr);
        break;
      case MinerEyes::Closed:
        cairo_move_to(cr, x - 2.8, y + 0.5);
        // y grows downwards, so control points below the ends make the lid sag; Happy puts them
        // above the ends for an arch.
        cairo_curve_to(cr, x - 1, y + 2, x + 1, y + 2, x + 2.8, y + 0.5);
        inkLine(cr, kSkin, 2.0);
        break;
      case MinerEyes::Happy:
        cairo_move_to(cr, x - 2.8, y + 1);
        cairo_curve_to(cr, x - 1, y - 2.5, x + 1, y - 2.5, x + 2.8, y + 1);
        inkLine(cr, kSkin, 2.2);
        break;
      case MinerEyes::Squeezed:
        cairo_move_to(cr, x - side * 2.8, y - 2);
        cairo_line_to(cr, x + side * 2.2, y);
        cairo_line_to(cr, x - side * 2.8, y + 2);
        inkLine(cr, kSkin, 2.0);
        break;
      case MinerEyes::Angry:
        oval(cr, x, y + 0.5, 2.4, 2.4);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        inkLine(cr, kSkin, 1.5);
        oval(cr, x, y + 1, 1.3, 1.3);
        setSource(cr, kInk);
        cairo_fill(cr);
        cairo_move_to(cr, x - side * 3.5, y - 4.5);
        cairo_line_to(cr, x + side * 3.2, y - 2);
        inkLine(cr, kHair, 2.6);
        break;
    }
  }
}

void mouth(cairo_t* cr, const MinerPose& pose, double y) {
  switch (pose.mouth) {
    case MinerMouth::Smile:
      cairo_move_to(cr, kCx - 3.5, y);
      cairo_curve_to(cr, kCx - 1.5, y + 2.5, kCx + 1.5, y + 2.5, kCx + 3.5, y);
      inkLine(cr, kSkin, 2.0);
      break;
    case MinerMouth::Laugh:
      cairo_move_to(cr, kCx - 6, y - 1);
      cairo_line_to(cr, kCx + 6, y - 1);
      cairo_curve_to(cr, kCx + 5, y + 7, kCx - 5, y + 7, kCx - 6, y - 1);
      cairo_close_path(cr);
      setSource(cr, {0.55, 0.14, 0.14});
      cairo_fill_preserve(cr);
      inkLine(cr, kSkin, 2.0);
      oval(cr, kCx, y + 3.8, 2.8, 1.5);
      setSource(cr, {0.95, 0.45, 0.45});
      cairo_fill(cr);
      break;
    case MinerMouth::Grit:
      roundedRect(cr, kCx - 5.5, y - 1, 11, 5, 1.5);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_fill_preserve(cr);
      inkLine(cr, kSkin, 1.8);
      // The bite line and the three tooth gaps gather in one path, so a single inkLine call
      // strokes them all.
      cairo_move_to(cr, kCx - 5.5, y + 1.5);
      cairo_line_to(cr, kCx + 5.5, y + 1.5);
      for (double x : {kCx - 2.5, kCx + 0.5, kCx + 3.0}) {
        cairo_move_to(cr, x, y - 1);
        cairo_line_to(cr, x, y + 4);
      }
      inkLine(cr, {0.7, 0.7, 0.7}, 1.0);
      break;
    case MinerMouth::Frown:
      cairo_move_to(cr, kCx - 4, y + 2);
      cairo_curve_to(cr, kCx - 1.5, y - 1, kCx + 1.5, y - 1, kCx + 4, y + 2);
      inkLine(cr, kSkin, 2.2);
      break;
  }
}

void head(cairo_t* cr, const MinerPose& pose) {
  // Ears, face and nose all take their colour from this one mix, so they redden together as flush
  // rises.
  const Color face = kSkin.mix({0.95, 0.42, 0.36}, pose.flush * 0.7);
  // Ears, then the face.
  for (int side : {-1, 1}) {
    // The face oval, painted next, hides the inner part of each ear.
    oval(cr, kCx + side * 14, 26, 3.2, 4);
    paintBody(cr, face, {2.0, 0.2, 0.1});
  }
  oval(cr, kCx, 25, 14.5, 14);
  paintBody(cr, face, {2.5, 0.18, 0.1});
  for (int side : {-1, 1}) {
    oval(cr, kCx + side * 9, 29.5, 3, 2);
    // Alpha runs from 0.5 when calm to 0.9 at full flush.
    setSource(cr, Color{0.98, 0.5, 0.45}.withAlpha(0.5 + 0.4 * pose.flush));
    cairo_fill(cr);
  }
  eyes(cr, pose, 22.5);
  // A laugh hangs 5 pixels below its y, so 33.5 puts its lowest point at 38.5, just above the chin
  // at 39. At 35 it would drop past the face.
  mouth(cr, pose, pose.mouth == MinerMouth::Laugh ? 33.5 : 35);
  // Bushy moustache under a round nose.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, kCx, 29.5);
    cairo_curve_to(cr, kCx + side * 4, 28, kCx + side * 9, 29, kCx + side * 10, 33);
    cairo_curve_to(cr, kCx + side * 7, 32.5, kCx + side * 3, 33, kCx, 31.5);
    cairo_close_path(cr);
    paintBody(cr, kHair, {2.0, 0.2, 0.1});
  }
  // Painted after both moustache halves, the nose covers most of the seam where they meet.
  oval(cr, kCx, 27.5, 3.8, 3.4);
  paintBody(cr, face.mix({0.95, 0.5, 0.4}, 0.4), {2.0, 0.2, 0.15});
}

void hat(cairo_t* cr) {
  cairo_move_to(cr, kCx - 13, 15);
  cairo_curve_to(cr, kCx - 13, 2, kCx + 13, 2, kCx + 13, 15);
  cairo_close_path(cr);
  paintBody(cr, kHat, {2.5, 0.2, 0.12});
  // The brim covers the dome's flat base at 15 and reaches 4 pixels past it on each side.
  roundedRect(cr, kCx - 17, 13.5, 34, 4.5, 2.2);
  paintBody(cr, kHat.darker(0.08), {2.2, 0.2, 0.1});
  // The lamp is painted over this ridge, so only its top stays visible.
  cairo_move_to(cr, kCx, 4.5);
  cairo_line_to(cr, kCx, 13);
  inkLine(cr, kHat, 2.0);
  // Headlamp.
  oval(cr, kCx, 10, 4.2, 3.6);
  paintBody(cr, {0.7, 0.72, 0.76}, {2.0, 0.2, 0.1});
  oval(cr, kCx, 10, 2.4, 2.1);
  setSource(cr, {1.0, 0.96, 0.7});
  cairo_fill(cr);
}

void sweatDrop(cairo_t* cr, double amount) {
  // amount moves the drop from 14 down to 22 and leaves its size alone.
  const double x = kCx + 14, y = 14 + amount * 8;
  cairo_move_to(cr, x, y - 4);
  cairo_curve_to(cr, x + 3, y, x + 3, y + 3, x, y + 3);
  cairo_curve_to(cr, x - 3, y + 3, x - 3, y, x, y - 4);
  cairo_close_path(cr);
  paintBody(cr, {0.6, 0.85, 1.0}, {1.5, 0.2, 0.2});
}

void steamPuffs(cairo_t* cr, double amount) {
  for (int side : {-1, 1}) {
    for (int i = 0; i < 2; ++i) {
      const double r = (2.5 + i * 1.5) * amount;
      // Puffs under one pixel in radius are skipped. The outer one is larger and shows first: at
      // amount 0.3 the radii are 0.75, skipped, and 1.2, drawn.
      if (r < 1) continue;
      const double x = kCx + side * (19 + i * 5 * amount);
      const double y = 14 - i * 5 * amount;
      oval(cr, x, y, r, r);
      paintBody(cr, {0.92, 0.92, 0.94}, {1.5, 0.2, 0.1});
    }
  }
}

}  // namespace

void drawMiner(cairo_t* cr, const MinerPose& pose) {
  boots(cr);
  double leftX = kCx - 11, leftY = 40, rightX = kCx + 11, rightY = 40;
  {
    SavedState saved(cr);
    // Squash and stretch about the boot tops; the lean pivots there too.
    cairo_translate(cr, kCx, kFeet - 6);
    cairo_rotate(cr, pose.lean);
    // Width changes by the inverse root of the height, so a stretch of 0.81 makes the body about
    // 1.11 times as wide. The stretch must stay above zero, as it is a divisor here.
    cairo_scale(cr, 1 / std::sqrt(pose.stretch), pose.stretch);
    // Cairo applies the last transform to points first, so the lift is scaled too: 4 pixels at
    // stretch 1.25 raise the body by 5.
    cairo_translate(cr, -kCx, -(kFeet - 6) - pose.lift);
    legs(cr);
    torso(cr);
    head(cr, pose);
    hat(cr);
    if (pose.sweat > 0) sweatDrop(cr, pose.sweat);
    if (pose.steam > 0) steamPuffs(cr, pose.steam);
    // The shoulders must be converted while the body transform is still active. Going through
    // device space carries their moved position out of this scope.
    cairo_user_to_device(cr, &leftX, &leftY);
    cairo_user_to_device(cr, &rightX, &rightY);
  }
  // Hands are placed in frame pixels so a pose can grip things outside the body.
  cairo_device_to_user(cr, &leftX, &leftY);
  // Now that the scope has restored the caller's matrix, this gives frame coordinates. With
  // stretch 0.81 and no lean or lift, a shoulder at height 40 ends up at 44.75.
  cairo_device_to_user(cr, &rightX, &rightY);
  arm(cr, leftX, leftY, pose.leftHandX, pose.leftHandY);
  arm(cr, rightX, rightY, pose.rightHandX, pose.rightHandY);
}

}  // namespace assetgen::game

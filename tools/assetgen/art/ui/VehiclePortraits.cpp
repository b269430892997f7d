// Store pictures of the six vehicles, drawn in a 200 x 140 design box and scaled to fit.
#include "art/ui/VehiclePortraits.h"

#include <algorithm>
#include <cmath>

#include "art/ui/Icons.h"

namespace assetgen {
namespace {

// The coordinates in the painters below are in this box. vehiclePortrait sets the scale, so the
// features need not know the size of the target picture.
constexpr double kDesignW = 200;
constexpr double kDesignH = 140;

// The feature is a plain function drawing in design coordinates on top of the finished cart; one
// that moves or turns the context must restore it.
struct VehicleLook {
  Color body;
  void (*feature)(cairo_t*);
  bool legs;  // walks instead of rolling
};

void lampFeature(cairo_t* cr) {
  cairo_move_to(cr, 150, 70);
  cairo_line_to(cr, 150, 40);
  cairo_line_to(cr, 170, 40);
  setSource(cr, palette::ink);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The glow lies over the bracket but under the lamp, whose box then hides the end of the arm at
  // (170, 40).
  softGlow(cr, 176, 48, 23, palette::gold.withAlpha(0.8));
  roundedRectPath(cr, {164, 38, 24, 22}, 6);
  paintShape(cr, palette::gold.lighter(0.3), {164, 38, 24, 22});
}

void throwerFeature(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 150, 70);
  // The arm turns about its foot at (150, 70). A negative angle leans it to the left, so the ball
  // drawn at (0, -58) lands near (117, 22) in the design box.
  cairo_rotate(cr, -0.6);
  roundedRectPath(cr, {-6, -56, 12, 60}, 5);
  paintShape(cr, palette::wood, {-6, -56, 12, 60});
  circlePath(cr, 0, -58, 12);
  paintShape(cr, palette::iron, {-12, -70, 24, 24});
  // Back to design coordinates before the gold pivot, which covers the foot of the arm.
  cairo_restore(cr);
  circlePath(cr, 150, 70, 10);
  paintShape(cr, palette::gold, {140, 60, 20, 20});
}

void windFeature(cairo_t* cr) {
  for (int i = 0; i < 4; ++i) {
    // Saved and restored for each blade so the turns don't add up: every blade starts upright and
    // is turned by its own multiple of 90 degrees plus 0.3 radians. Opposite blades share a
    // colour.
    cairo_save(cr);
    cairo_translate(cr, 150, 44);
    cairo_rotate(cr, i * M_PI / 2 + 0.3);
    ellipsePath(cr, {-6, -36, 12, 34});
    paintShape(cr, i % 2 == 0 ? palette::pink : palette::cream, {-6, -36, 12, 34}, 2);
    cairo_restore(cr);
  }
  circlePath(cr, 150, 44, 8);
  paintShape(cr, palette::gold, {142, 36, 16, 16});
}

void plierFeature(cairo_t* cr) {
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? 30 : 170;
    // Mirrors the left claw into the right one about x = 100. Control points at -4 and 204 lie
    // outside the 200-wide box, but the curve itself gets no further than about 196, so it isn't
    // cut off.
    const double dir = side == 0 ? -1 : 1;
    cairo_new_path(cr);
    cairo_move_to(cr, x, 76);
    cairo_curve_to(cr, x + dir * 30, 60, x + dir * 34, 30, x + dir * 14, 24);
    cairo_line_to(cr, x + dir * 10, 40);
    cairo_curve_to(cr, x + dir * 20, 48, x + dir * 10, 62, x, 66);
    cairo_close_path(cr);
    paintShape(cr, palette::red, {x - 40, 20, 80, 60});
  }
}

void magicFeature(cairo_t* cr) {
  const Color gems[] = {palette::pink, palette::teal, palette::purple};
  for (int i = 0; i < 3; ++i) {
    // Centres fall at 40, 100 and 160; the middle gem sits over the miner's head, which is drawn
    // earlier.
    const double x = 40 + i * 60;
    softGlow(cr, x, 26, 22, gems[i].lighter(0.4).withAlpha(0.8));
    gem(cr, {x - 12, 14, 24, 22}, gems[i]);
  }
}

void mechFeature(cairo_t* cr) {
  for (int i = 0; i < 2; ++i) {
    circlePath(cr, 70 + i * 60, 58, 9);
    softGlow(cr, 70 + i * 60, 58, 16, palette::blue.lighter(0.5));
    paintShape(cr, palette::sky, {60.0 + i * 60, 48, 20, 20}, 2);
  }
}

// Body colours match the vehicles' own sheets so the store shows what the player will drive.
const VehicleLook kLooks[kVehicleCount] = {
    {palette::wood, lampFeature, false},
    {palette::red, throwerFeature, false},
    {palette::green, windFeature, false},
    {palette::blue.mix(palette::iron, 0.5), plierFeature, false},
    {palette::purple.darker(0.25), magicFeature, false},
    {palette::teal.darker(0.35), mechFeature, true},
};

// Wheels and legs both end at y = 132, since 112 + 20 equals the leg's lower edge, so either kind
// stands on the same shadow.
void wheelsOrLegs(cairo_t* cr, bool legs) {
  for (int i = 0; i < 2; ++i) {
    const double x = 60 + i * 80;
    if (legs) {
      const double leg[] = {x - 6, 100, x + 6, 100, x + 14, 132, x - 14, 132};
      polygonPath(cr, leg, 4);
      paintShape(cr, palette::iron.darker(0.2), {x - 14, 100, 28, 34});
    } else {
      circlePath(cr, x, 112, 20);
      paintShape(cr, Color::hex(0x45474f), {x - 20, 92, 40, 40}, 3);
      circlePath(cr, x, 112, 8);
      paintShape(cr, palette::gold, {x - 8, 104, 16, 16}, 2);
    }
  }
}

}  // namespace

void vehiclePortrait(cairo_t* cr, Box box, int vehicle) {
  // The number indexes the table directly and must be from 0 to kVehicleCount - 1.
  const VehicleLook& look = kLooks[vehicle];
  // The smaller ratio keeps the proportions and fits both ways; a box of another shape gets empty
  // bands, split evenly by the centring below.
  const double scale = std::min(box.w / kDesignW, box.h / kDesignH);
  cairo_save(cr);
  // The move comes before the scaling so that its offset is in the caller's units; after it, the
  // offset would be scaled too.
  cairo_translate(cr, box.cx() - kDesignW * scale / 2, box.cy() - kDesignH * scale / 2);
  cairo_scale(cr, scale, scale);
  contactShadow(cr, {30, 124, 140, 14});
  // Painted before the tub, whose rim starts at 54 and so hides the lower part of the head box,
  // which ends at 70. That is what seats the miner inside.
  minerFace(cr, {66, 2, 68, 68}, palette::gold);
  const double tub[] = {24, 60, 176, 60, 164, 112, 36, 112};
  polygonPath(cr, tub, 4);
  paintShape(cr, look.body, {24, 60, 152, 52}, 3);
  roundedRectPath(cr, {18, 54, 164, 14}, 6);
  paintShape(cr, look.body.darker(0.15), {18, 54, 164, 14}, 2.5);
  rivet(cr, 44, 86, 4);
  rivet(cr, 156, 86, 4);
  wheelsOrLegs(cr, look.legs);
  // Last, so the feature lies over the cart and the miner.
  look.feature(cr);
  cairo_restore(cr);
}

}  // namespace assetgen

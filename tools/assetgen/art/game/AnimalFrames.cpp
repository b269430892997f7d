// Animal frame tables. All frames of one animal type share one size (collisions and the cart's
// pick-up use it). Cart animals push their cart ahead of them (to the left): the tub is centred
// on the load position the game puts the carried item at, its rim just below the item's
// centre so the load shows above it. The species are drawn in their own boxes and scaled up to
// field size here, so their line widths grow with them.
#include <cmath>
#include <string>

#include "art/game/Animals.h"
#include "art/game/FrameTable.h"

namespace assetgen::game {
namespace {

using SpeciesDraw = void (*)(cairo_t*, const AnimalPose&, Carry);

constexpr double kFieldScale = 1.2;

struct Species {
  std::string name;
  SpeciesBox box;
  SpeciesDraw draw;
  int walkFrames[3];      // walk frames of the plain, diamond and cart animal
  int caughtFrames[3];    // caught frames, likewise
  int cartThirdFrames;    // the cart animal's third animation
  double diamondTopRoom;  // in box units
  double cartWidth;       // tub width, in frame pixels
  double loadX, loadY;    // load position, fractions from the lower left
  int cartFrameW, cartFrameH;
};

const Species kSpecies[] = {
    {"kangaroo", kangarooBox(), &drawKangaroo, {9, 8, 8}, {3, 3, 3}, 7, 2, 52, 0.29, 0.44, 100, 86},
    {"pig", pigBox(), &drawPig, {8, 8, 8}, {3, 3, 3}, 2, 6, 43, 0.22, 0.35, 109, 67},
    {"seal", sealBox(), &drawSeal, {6, 6, 6}, {2, 2, 2}, 10, 8, 48, 0.25, 0.48, 125, 60},
    // 108 x 72 is a multiple of 45 x 30, so the cat's load fractions land on whole pixels.
    {"cat", catBox(), &drawCat, {9, 8, 8}, {2, 2, 2}, 2, 3, 48, 0.24444444, 0.36666667, 108, 72},
};

AnimalPose walking(int i, int n) {
  return {double(i) / n, false, 0};
}

AnimalPose hanging(int i, int n) {
  return {0, true, std::cos(2 * M_PI * i / n)};
}

int fieldPixels(double boxUnits) {
  return int(std::ceil(boxUnits * kFieldScale));
}

void drawScaled(cairo_t* cr, const Species& s, const AnimalPose& pose, Carry carry) {
  cairo_scale(cr, kFieldScale, kFieldScale);
  if (pose.caught) {
    // Hanging from the claw it sways and kicks; shrunk a touch so the sway stays in the frame.
    const double cx = s.box.width / 2, cy = s.box.height / 2;
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, 0.12 * pose.wiggle);
    cairo_scale(cr, 0.92, 0.92);
    cairo_translate(cr, -cx, -cy);
  }
  s.draw(cr, pose, carry);
}

void addPlain(std::vector<FrameSpec>& frames, const Species& s) {
  const int w = fieldPixels(s.box.width);
  const int h = fieldPixels(s.box.height);
  addAnimation(frames, s.name + "_0_", s.walkFrames[0], w, h, [&s](cairo_t* cr, int i, int n) {
    drawScaled(cr, s, walking(i, n), Carry::Nothing);
  });
  addAnimation(frames, s.name + "_1_", s.caughtFrames[0], w, h, [&s](cairo_t* cr, int i, int n) {
    drawScaled(cr, s, hanging(i, n), Carry::Nothing);
  });
}

void addDiamond(std::vector<FrameSpec>& frames, const Species& s) {
  const int w = fieldPixels(s.box.width + 4);
  const int h = fieldPixels(s.box.height + s.diamondTopRoom);
  const auto at = [&s](cairo_t* cr, const AnimalPose& pose) {
    cairo_translate(cr, 2 * kFieldScale, s.diamondTopRoom * kFieldScale);
    drawScaled(cr, s, pose, Carry::Diamond);
  };
  addAnimation(frames, s.name + "_dimon_0_", s.walkFrames[1], w, h,
               [at](cairo_t* cr, int i, int n) { at(cr, walking(i, n)); });
  addAnimation(frames, s.name + "_dimon_1_", s.caughtFrames[1], w, h,
               [at](cairo_t* cr, int i, int n) { at(cr, hanging(i, n)); });
}

// The cart scene: the cart on the left, the animal behind it on the right, both on the ground.
void drawWithCart(cairo_t* cr, const Species& s, const AnimalPose& pose, double roll, double tilt) {
  const double w = s.cartFrameW, h = s.cartFrameH;
  const double centre = s.loadX * w;
  const double rim = h - s.loadY * h + 2;
  drawMineCart(cr, centre - s.cartWidth / 2, centre + s.cartWidth / 2, rim, h - 1, roll, tilt);
  cairo_translate(cr, w - s.box.width * kFieldScale, h - s.box.height * kFieldScale);
  drawScaled(cr, s, pose, Carry::Nothing);
}

void addCart(std::vector<FrameSpec>& frames, const Species& s) {
  const int w = s.cartFrameW, h = s.cartFrameH;
  addAnimation(frames, s.name + "_car_0_", s.walkFrames[2], w, h, [&s](cairo_t* cr, int i, int n) {
    drawWithCart(cr, s, walking(i, n), -double(i) / n, 0);
  });
  addAnimation(frames, s.name + "_car_1_", s.caughtFrames[2], w, h,
               [&s](cairo_t* cr, int i, int n) {
                 const AnimalPose pose = hanging(i, n);
                 drawWithCart(cr, s, pose, 0, 0.08 * pose.wiggle);
               });
  // Third animation: the animal heaves at the cart, which rocks on its wheels.
  addAnimation(frames, s.name + "_car_2_", s.cartThirdFrames, w, h,
               [&s](cairo_t* cr, int i, int n) {
                 const double rock = std::sin(2 * M_PI * i / n);
                 drawWithCart(cr, s, walking(i, n), 0, -0.12 * std::max(0.0, rock));
               });
}

}  // namespace

void addAnimalFrames(std::vector<FrameSpec>& frames, int map) {
  const Species& s = kSpecies[map];
  addPlain(frames, s);
  addDiamond(frames, s);
  addCart(frames, s);
}

}  // namespace assetgen::game

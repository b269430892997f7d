// The animals of the four maps. Each species draws itself facing left (the game mirrors it when
// it walks right) in its own box, standing on the box's bottom edge.
#pragma once

#include <cairo.h>

#include <vector>

#include "core/SheetSpec.h"

namespace assetgen::game {

struct AnimalPose {
  double phase = 0;     // walk cycle position, 0 … 1 (one loop)
  bool caught = false;  // hanging from the claw: limbs flailing, eyes wide
  double wiggle = 0;    // -1 … 1: which way the flailing limbs point
};

// What the animal carries; a cart is drawn separately (MineCart) in front of the animal.
enum class Carry { Nothing, Diamond };

struct SpeciesBox {
  double width;
  double height;
};

SpeciesBox kangarooBox();
SpeciesBox pigBox();
SpeciesBox sealBox();
SpeciesBox catBox();

void drawKangaroo(cairo_t* cr, const AnimalPose& pose, Carry carry);
void drawPig(cairo_t* cr, const AnimalPose& pose, Carry carry);
void drawSeal(cairo_t* cr, const AnimalPose& pose, Carry carry);
void drawCat(cairo_t* cr, const AnimalPose& pose, Carry carry);

// A small mine cart whose tub rim sits at `rimY`, between x0 and x1, wheels on `groundY`.
// `roll` turns the wheel spokes (0 … 1 a full turn); `tilt` rocks it about its wheels (radians).
void drawMineCart(cairo_t* cr, double x0, double x1, double rimY, double groundY, double roll,
                  double tilt);

// Appends every animal frame of map `map` (plain, diamond and cart species, all animations).
void addAnimalFrames(std::vector<FrameSpec>& frames, int map);

}  // namespace assetgen::game

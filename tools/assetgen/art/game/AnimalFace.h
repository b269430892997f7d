// Face parts the four species share, so their expressions match: calm eyes while walking, wide
// eyes and an open mouth while caught.
#pragma once

#include <cairo.h>

#include "art/game/Animals.h"
#include "art/game/Ink.h"

namespace assetgen::game {

void animalEye(cairo_t* cr, double x, double y, double r, const AnimalPose& pose);
void animalMouth(cairo_t* cr, double x, double y, double r, const AnimalPose& pose, Color skin);
// A tapered limb from (x0, y0) to (x1, y1), drawn as a thick outlined stroke.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Color colour);
// A small diamond held or carried, centred on (cx, cy).
void carriedDiamond(cairo_t* cr, double cx, double cy, double size);

}  // namespace assetgen::game

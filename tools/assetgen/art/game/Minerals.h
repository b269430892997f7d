// The minerals of the field: gold, stones, diamonds and the eight bijoux. Each draws itself to
// fill a w × h frame with a little room for its outline, so a picture stays its hit box.
#pragma once

#include <cairo.h>

#include "art/game/Ink.h"

namespace assetgen::game {

struct GoldLook {
  Color metal{0.98, 0.76, 0.2};
  Color crust{0, 0, 0};   // earth stuck to the nugget
  double crustShare = 0;  // 0: clean gold
};

void drawNugget(cairo_t* cr, double w, double h, unsigned seed, const GoldLook& look = {});
void drawStone(cairo_t* cr, double w, double h, unsigned seed, Color rock);
// A brilliant-cut gem seen from the side, in the given colour.
void drawDiamond(cairo_t* cr, double w, double h, Color colour);
// Bijou codes 151 … 158.
void drawBijou(cairo_t* cr, int code, double w, double h);

}  // namespace assetgen::game

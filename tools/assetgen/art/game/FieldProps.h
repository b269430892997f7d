// The map-independent props of the field: lucky bag, dynamite, the two baffles and the blast.
#pragma once

#include <cairo.h>

namespace assetgen::game {

void drawLuckyBag(cairo_t* cr, double w, double h);
void drawDynamite(cairo_t* cr, double w, double h);
void drawPlankBaffle(cairo_t* cr, double w, double h);
void drawIronBaffle(cairo_t* cr, double w, double h);
// Frame `index` of `count`: a white-hot flash, an orange fireball, then grey smoke thinning out.
void drawExplosion(cairo_t* cr, double w, double h, int index, int count);

}  // namespace assetgen::game

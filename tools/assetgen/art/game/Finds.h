// The themed valuables of each map, each drawn to fill a w × h frame.
#pragma once

#include <cairo.h>

namespace assetgen::game {

// Red outback mine.
void drawFireOpal(cairo_t* cr, double w, double h);
void drawPocketWatch(cairo_t* cr, double w, double h);
void drawBoomerang(cairo_t* cr, double w, double h);
void drawGeode(cairo_t* cr, double w, double h);

// Farmland under the barn.
void drawGoldenEgg(cairo_t* cr, double w, double h);
void drawMilkChurn(cairo_t* cr, double w, double h);
void drawHorseshoe(cairo_t* cr, double w, double h);
void drawCoinPot(cairo_t* cr, double w, double h);
void drawPotato(cairo_t* cr, double w, double h);
void drawAnvil(cairo_t* cr, double w, double h);
void drawTreasureChest(cairo_t* cr, double w, double h);

// Frozen ice cave.
void drawIceCube(cairo_t* cr, double w, double h);
void drawCrystalCluster(cairo_t* cr, double w, double h);
void drawFrozenFish(cairo_t* cr, double w, double h);
void drawPearlClam(cairo_t* cr, double w, double h);
void drawSnowball(cairo_t* cr, double w, double h);
void drawIceBlock(cairo_t* cr, double w, double h);
void drawCrystalShard(cairo_t* cr, double w, double h);
void drawFrostStar(cairo_t* cr, double w, double h);
void drawTusk(cairo_t* cr, double w, double h);
// Gold frozen into a clear block of ice: the ice cave's version of the big nuggets.
void drawIcedGold(cairo_t* cr, double w, double h, unsigned seed);

// Sand-buried temple.
void drawScarab(cairo_t* cr, double w, double h);
void drawUrn(cairo_t* cr, double w, double h);
void drawCarvedBlock(cairo_t* cr, double w, double h);
void drawAnkh(cairo_t* cr, double w, double h);
void drawTablet(cairo_t* cr, double w, double h);
void drawGoldMask(cairo_t* cr, double w, double h);
void drawInlaidVase(cairo_t* cr, double w, double h);

}  // namespace assetgen::game

// Pictograms drawn on UI buttons and panels. Each fits the given box and keeps the kit's
// outline-and-shading look.
#pragma once

#include <cairo.h>

#include "core/Style.h"

namespace assetgen {

void padlockIcon(cairo_t* cr, Box box);
void musicIcon(cairo_t* cr, Box box, bool crossedOut);
void questionIcon(cairo_t* cr, Box box);
void infoIcon(cairo_t* cr, Box box);
void starIcon(cairo_t* cr, Box box, Color c);
void moreIcon(cairo_t* cr, Box box);
void clockIcon(cairo_t* cr, Box box);
void targetIcon(cairo_t* cr, Box box);
void pickaxeIcon(cairo_t* cr, Box box);
void bombIcon(cairo_t* cr, Box box);
void cloverIcon(cairo_t* cr, Box box);
void strengthIcon(cairo_t* cr, Box box);  // the strength potion
void chestIcon(cairo_t* cr, Box box);
void homeIcon(cairo_t* cr, Box box);
void restartIcon(cairo_t* cr, Box box);
void playIcon(cairo_t* cr, Box box);
void crownIcon(cairo_t* cr, Box box);
void handIcon(cairo_t* cr, Box box);
// A cog wheel: the options.
void gearIcon(cairo_t* cr, Box box);
// A fat arrow pointing left (direction -1) or right (1).
void arrowIcon(cairo_t* cr, Box box, int direction);
// A bar (minus) or a cross of two bars (plus).
void signIcon(cairo_t* cr, Box box, bool plus);
// Coins heaped on the ground; count grows the heap.
void coinHeap(cairo_t* cr, Box box, int count);
// The miner's face under his helmet; hatColor tells the maps apart.
void minerFace(cairo_t* cr, Box box, Color hatColor);
// Sun rays around the centre, for rotating glows.
void rays(cairo_t* cr, double cx, double cy, double radius, int count, Color c);

}  // namespace assetgen

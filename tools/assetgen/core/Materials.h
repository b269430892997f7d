// Materials and UI furniture of the drawing kit: wooden and golden panels with rivets, stone
// blocks, and bevelled buttons whose pressed face is a shade darker and 2 px lower.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "core/Color.h"
#include "core/Paths.h"

namespace assetgen {

enum class ButtonFace { Normal, Pressed, Disabled };

// The face colour of a button in the given state.
Color faceColor(Color base, ButtonFace face);

void rivet(cairo_t* cr, double cx, double cy, double radius);

// Planks with grain, a dark outline, an inner bevel and a rivet in each corner.
void woodPanel(cairo_t* cr, Box box, double radius, std::uint32_t seed);

// A gold rim around an inset of `inside` colour (parchment by default), rivets on the rim.
void goldPanel(cairo_t* cr, Box box, double radius, Color inside = palette::parchment);

// A chiselled stone block with speckles.
void stoneBlock(cairo_t* cr, Box box, double radius, Color base, std::uint32_t seed);

// A rounded bevelled button filling box; the lower 4 px hold its lip. Returns the face rectangle
// (moved 2 px down when pressed) for the caller to put an icon or a caption on.
Box glossyButton(cairo_t* cr, Box box, double radius, Color base, ButtonFace face);

// A round bevelled button of the given radius; returns its face as a box.
Box roundButton(cairo_t* cr, double cx, double cy, double radius, Color base, ButtonFace face);

// A gold coin with an embossed rim and a glint.
void coin(cairo_t* cr, double cx, double cy, double radius);

// A cut gem seen from the front: a crown of facets over a pointed pavilion.
void gem(cairo_t* cr, Box box, Color base);

}  // namespace assetgen

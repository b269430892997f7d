// Shading of the drawing kit: the flat-cartoon-with-depth look. Light comes from the upper left,
// shapes carry a highlight there, a shadow tone at the lower right and an outline a darker shade
// of their own colour.
#pragma once

#include <cairo.h>

#include "core/Color.h"
#include "core/Paths.h"

namespace assetgen {

inline constexpr double kOutlineWidth = 2.5;  // at 1136 x 640, per the art direction

// Fills the current path (kept) with base, lit from the upper left across bounds.
void shadeFill(cairo_t* cr, Color base, Box bounds);

// Shaded fill plus outline of the current path, which is consumed. The outline is centred on
// the path: keep outlineWidth / 2 free around the shape so trimming does not clip it.
void paintShape(cairo_t* cr, Color base, Box bounds, double outlineWidth = kOutlineWidth);

// A translucent white band over the upper part of a rounded box, the gloss of buttons and gems.
void glossHighlight(cairo_t* cr, Box box, double radius);

// A four-pointed specular sparkle on metal and gems.
void glint(cairo_t* cr, double cx, double cy, double size);

// Soft round glow of colour c fading out at radius.
void softGlow(cairo_t* cr, double cx, double cy, double radius, Color c);

// Soft dark ellipse under an object standing on the field.
void contactShadow(cairo_t* cr, Box box);

}  // namespace assetgen

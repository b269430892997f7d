// Finds the smallest rectangle holding every visible pixel of a frame, so sheets store no
// transparent margins while the game still sees the full source size.
#pragma once

#include <cairo.h>

namespace assetgen {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Visible bounds of an ARGB32 image surface (y down). A fully transparent picture keeps one
// pixel at its centre, since a frame cannot be empty. The rectangle is widened by at most one
// pixel per axis so that its centre lies on a whole-pixel distance from the source centre: the
// frames file then carries whole-number offsets.
PixelRect visibleBounds(cairo_surface_t* surface);

}  // namespace assetgen

// The four map themes (outback mine, farmland, ice cave, sand temple): their palette and the
// painter of a full game background, reused small for the map-selection cards.
#pragma once

#include <cairo.h>

namespace assetgen {

inline constexpr int kMapCount = 4;
inline constexpr double kBackgroundWidth = 1136;
inline constexpr double kBackgroundHeight = 640;
// Where the surface meets the earth, from the top: the vehicles stand just above it.
inline constexpr double kGroundLine = 182;

// Paints map `map`'s background over [0,1136] x [0,640] in the current user space.
void paintMapBackground(cairo_t* cr, int map);

}  // namespace assetgen

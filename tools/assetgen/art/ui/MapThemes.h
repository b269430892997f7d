// The four map themes (outback mine, farmland, ice cave, sand temple): their palette and the
// painter of a full game background, reused small for the map-selection cards.
#pragma once

#include <cairo.h>

namespace assetgen {

inline constexpr int kMapCount = 4;
inline constexpr double kBackgroundWidth = 1136;
inline constexpr double kBackgroundHeight = 640;
// Where the surface meets the earth, from the top. The vehicles' wheels end 142 to 185 points
// down depending on the vehicle, so the surface band above this line is 20 points deep.
inline constexpr double kGroundLine = 176;

// Paints map `map`'s background over [0,1136] x [0,640] in the current user space.
void paintMapBackground(cairo_t* cr, int map);

}  // namespace assetgen

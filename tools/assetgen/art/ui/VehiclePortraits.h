// Store pictures of the six vehicles: each a mine cart with the feature that names it (lamp,
// thrower, wind wheel, pliers, magic bijoux, walking legs).
#pragma once

#include <cairo.h>

#include "core/Style.h"

namespace assetgen {

inline constexpr int kVehicleCount = 6;

// Draws vehicle v (0..5) filling box, facing right, with the miner aboard.
void vehiclePortrait(cairo_t* cr, Box box, int vehicle);

}  // namespace assetgen

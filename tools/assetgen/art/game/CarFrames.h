// Pieces every vehicle sheet uses: its claw pair and a wheel.
#pragma once

#include <string>
#include <vector>

#include "art/game/Claw.h"
#include "core/SheetSpec.h"

namespace assetgen::game {

// Appends car<vehicle>_hook_normal.png and car<vehicle>_hook_hold.png.
void addClawFrames(std::vector<FrameSpec>& frames, int vehicle, const ClawStyle& style);

// A spoked wheel centred on (cx, cy); `turn` rotates the spokes (radians).
void drawWheel(cairo_t* cr, double cx, double cy, double r, Color rim, Color hub, double turn);

}  // namespace assetgen::game

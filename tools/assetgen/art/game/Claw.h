// The claws: one style per vehicle, open while swinging and flying out, closed while reeling in.
// The top centre is where the rope ends, and the picture is the catch rectangle, so the claw
// fills it closely.
#pragma once

#include <cairo.h>

#include "art/game/Ink.h"

namespace assetgen::game {

constexpr int kClawWidth = 30;
constexpr int kClawHeight = 30;

struct ClawStyle {
  Color metal;
  Color hub;
  bool angular;  // straight-edged pincers instead of curved hooks
};

void drawClaw(cairo_t* cr, const ClawStyle& style, bool closed);

}  // namespace assetgen::game

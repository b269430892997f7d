// Claw rows and the wheel shared by the vehicle sheets.
#include "art/game/CarFrames.h"

#include <cmath>

namespace assetgen::game {

// Adds a vehicle's open and closed claw pictures to its frame list and paints the spoked wheel
// that vehicle art shares. Each claw lambda holds its own copy of the style, so the frame does not
// depend on the caller's temporary.
void addClawFrames(std::vector<FrameSpec>& frames, int vehicle, const ClawStyle& style) {
  const std::string stem = "car" + std::to_string(vehicle) + "_hook_";
  frames.push_back({stem + "normal.png", kClawWidth, kClawHeight,
                    [style](cairo_t* cr) { drawClaw(cr, style, false); }});
  frames.push_back({stem + "hold.png", kClawWidth, kClawHeight,
                    [style](cairo_t* cr) { drawClaw(cr, style, true); }});
}

void drawWheel(cairo_t* cr, double cx, double cy, double r, Color rim, Color hub, double turn) {
  oval(cr, cx, cy, r, r);
  paintBody(cr, rim, {2.5, 0.2, 0.1});
  oval(cr, cx, cy, r * 0.62, r * 0.62);
  paintFlat(cr, rim.lighter(0.25), {0, 0.15, 0.1});
  for (int i = 0; i < 3; ++i) {
    // Each pass draws a full diameter, so three passes 60 degrees apart give six spokes, gathered
    // in one path for a single stroke.
    const double a = turn + i * M_PI / 3;
    cairo_move_to(cr, cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6);
    cairo_line_to(cr, cx - std::cos(a) * r * 0.6, cy - std::sin(a) * r * 0.6);
  }
  inkLine(cr, rim, 2.0);
  oval(cr, cx, cy, r * 0.28, r * 0.28);
  paintBody(cr, hub, {2.0, 0.2, 0.1});
}

}  // namespace assetgen::game

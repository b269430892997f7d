// car_5, the walker: a domed steel crab with two claws (hooks), panels that pulse in a slow wave
// across its six body frames, blue lamps, and jointed legs on links at its sides.
#include <cmath>

#include "art/game/CarFrames.h"
#include "art/game/FrameTable.h"
#include "art/game/VehicleSheets.h"

namespace assetgen::game {
namespace {

constexpr int kW = 118;
// Drawn in a kDrawnH-high space and pressed to kH, low enough that the miner standing on top
// stays under the top bar's boxes in two-player modes.
constexpr int kDrawnH = 80;
constexpr int kH = 66;
const Color kShell = palette::teal.darker(0.35);
const Color kGlow = palette::sky.lighter(0.2);

void body(cairo_t* cr, int i, int n) {
  // The dome's crown is the picture's top edge, where the miner stands.
  cairo_move_to(cr, 8, 52);
  cairo_curve_to(cr, 8, -14, 110, -14, 110, 52);
  cairo_curve_to(cr, 110, 66, 96, 70, 59, 70);
  cairo_curve_to(cr, 22, 70, 8, 66, 8, 52);
  cairo_close_path(cr);
  paintBody(cr, kShell, {3.0, 0.18, 0.1});
  roundedRect(cr, 20, 14, 78, 8, 4);
  paintBody(cr, kShell.lighter(0.2), {2.2, 0.2, 0.1});
  // Three panels; the lit one moves across them as the body frames play.
  for (int p = 0; p < 3; ++p) {
    const double lit = 0.5 + 0.5 * std::cos(2 * M_PI * (double(i) / n - p / 3.0));
    roundedRect(cr, 30 + p * 21, 32, 16, 14, 4);
    paintBody(cr, kShell.darker(0.3).mix(kGlow, lit * 0.85), {2.0, 0.1, 0.1});
  }
  roundedRect(cr, 24, 62, 70, 10, 5);
  paintBody(cr, palette::iron.darker(0.2), {2.2, 0.2, 0.1});
}

void blueShine(cairo_t* cr, int i, int) {
  softGlow(cr, 6, 6, i == 0 ? 6 : 4.5, kGlow.withAlpha(0.7));
  oval(cr, 6, 6, i == 0 ? 3.4 : 2.6, i == 0 ? 3.4 : 2.6);
  paintBody(cr, i == 0 ? palette::white : kGlow, {1.5, 0.1, 0.1});
}

// A leg segment; the game hangs it from its lower right corner at the body's side.
void link(cairo_t* cr) {
  roundedRect(cr, 2, 3, 19, 8, 4);
  paintBody(cr, kShell.lighter(0.1), {2.2, 0.2, 0.1});
  oval(cr, 18, 10, 3, 3);
  paintBody(cr, palette::gold, {1.6, 0.2, 0.1});
}

// The lower leg, hinged near its top right, tapering to a foot at the bottom left.
void leg(cairo_t* cr) {
  tube(
      cr,
      [cr] {
        cairo_move_to(cr, 13, 3);
        cairo_line_to(cr, 5, 26);
      },
      kShell.lighter(0.15), 3.5);
  oval(cr, 5, 26, 3, 2.5);
  paintBody(cr, palette::iron, {1.8, 0.2, 0.1});
}

void foot(cairo_t* cr) {
  cairo_move_to(cr, 3, 14);
  cairo_curve_to(cr, 3, 2, 15, 2, 15, 14);
  cairo_close_path(cr);
  paintBody(cr, palette::iron.darker(0.15), {2.2, 0.2, 0.1});
}

}  // namespace

SheetSpec car5Sheet() {
  SheetSpec sheet{"car_5", {}};
  addAnimation(sheet.frames, "car5_body_", 6, kW, kH, pressedTo(kDrawnH, kH, &body));
  addAnimation(sheet.frames, "car5_blue_shine_", 2, 12, 12, &blueShine);
  sheet.frames.push_back({"car5_link.png", 22, 14, &link});
  sheet.frames.push_back({"car5_leg_0.png", 16, 30, &leg});
  sheet.frames.push_back({"car5_leg_1.png", 18, 16, &foot});
  addClawFrames(sheet.frames, 5, {kShell.lighter(0.25), kGlow, true});
  return sheet;
}

}  // namespace assetgen::game

// car_3, the digger robot: a steel cabinet with a round face screen (its eye blinks when the
// closed-eye part fades in over it), four bulbs round its top, two wheels and a pair of pliers
// hinged on its sides behind it.
#include <cmath>

#include "art/game/CarFrames.h"
#include "art/game/FrameTable.h"
#include "art/game/VehicleSheets.h"

namespace assetgen::game {
namespace {

constexpr int kW = 140;
// Drawn in a kDrawnH-high space and pressed to kH, low enough that the miner standing on top
// stays under the top bar's boxes in two-player modes.
constexpr int kDrawnH = 90;
constexpr int kH = 62;
const Color kSteel = palette::blue.mix(palette::iron, 0.5);
const Color kScreen{0.16, 0.22, 0.3};
const Color kEye = palette::teal.lighter(0.3);

void body(cairo_t* cr) {
  roundedRect(cr, 6, 16, 128, 64, 14);
  paintBody(cr, kSteel, {3.0, 0.18, 0.1});
  roundedRect(cr, 24, 4, 92, 18, 8);
  paintBody(cr, kSteel.lighter(0.1), {2.5, 0.2, 0.1});
  // Face screen with the open eye centred at (0.5 w, 0.505 h from the top).
  oval(cr, 70, 45.5, 26, 20);
  paintBody(cr, kScreen, {2.5, 0.1, 0.08});
  oval(cr, 70, 45.5, 11, 8);
  paintBody(cr, kEye, {2.0, 0.2, 0.15});
  oval(cr, 72, 46, 4, 4);
  setSource(cr, kScreen);
  cairo_fill(cr);
  for (double x : {22.0, 118.0}) {
    for (double y : {30.0, 64.0}) rivet(cr, x, y, 2.6);
  }
  roundedRect(cr, 14, 72, 112, 10, 4);
  paintBody(cr, palette::iron.darker(0.3), {2.2, 0.2, 0.1});
}

// The eyelid over the screen's eye: a closed arc on the screen colour.
void eyeClose(cairo_t* cr) {
  oval(cr, 15, 9, 13, 7.5);
  setSource(cr, kScreen);
  cairo_fill(cr);
  cairo_move_to(cr, 5, 8);
  cairo_curve_to(cr, 10, 13, 20, 13, 25, 8);
  solidLine(cr, kEye, 3);
}

void wheel(cairo_t* cr) {
  drawWheel(cr, 14, 14, 12, palette::iron.darker(0.35), palette::gold, 0.5);
}

void light(cairo_t* cr) {
  softGlow(cr, 6, 6, 6, palette::gold.withAlpha(0.6));
  oval(cr, 6, 6, 3.6, 3.6);
  paintBody(cr, palette::cream, {1.8, 0.1, 0.1});
}

// A plier on its hinge (0.25, 0.1 from the lower left): an arm with jaws open (0) or shut (1).
void plier(cairo_t* cr, int i, int) {
  const double hx = 9, hy = 30 * 0.9;
  tube(
      cr,
      [&] {
        cairo_move_to(cr, hx, hy);
        cairo_line_to(cr, 24, 12);
      },
      kSteel.lighter(0.1), 4);
  const double open = i == 0 ? 0.45 : 0.08;
  for (int side : {-1, 1}) {
    SavedState saved(cr);
    cairo_translate(cr, 24, 12);
    cairo_rotate(cr, -0.8 + side * open);
    cairo_move_to(cr, 0, -2);
    cairo_line_to(cr, 11, -2.5 * side - 1);
    cairo_line_to(cr, 11, -2.5 * side + 2);
    cairo_line_to(cr, 0, 2);
    cairo_close_path(cr);
    paintBody(cr, palette::iron, {2.0, 0.2, 0.1});
  }
  oval(cr, hx, hy, 3.5, 3.5);
  paintBody(cr, palette::gold, {1.8, 0.2, 0.1});
}

}  // namespace

SheetSpec car3Sheet() {
  SheetSpec sheet{"car_3",
                  {
                      {"car3_body.png", kW, kH, pressedTo(kDrawnH, kH, &body)},
                      {"car3_eye_close.png", 30, 18, &eyeClose},
                      {"car3_wheel.png", 28, 28, &wheel},
                      {"car3_light.png", 12, 12, &light},
                  }};
  addAnimation(sheet.frames, "car3_plier_", 2, 36, 30, &plier);
  addClawFrames(sheet.frames, 3, {kSteel.lighter(0.15), palette::gold, true});
  return sheet;
}

}  // namespace assetgen::game

// car_0, the starter winch cart: a plank crate on two wheels with the winch drum on its front, a
// beam on the left where a spare chain hangs and a post on the right carrying a lantern. The
// chain and lantern frames swing about their top (where the game hangs them).
#include <cmath>

#include "art/game/CarFrames.h"
#include "art/game/FrameTable.h"
#include "art/game/VehicleSheets.h"

namespace assetgen::game {
namespace {

constexpr int kW = 130;
constexpr int kH = 72;
const Color kIron = palette::iron;

void body(cairo_t* cr) {
  // Beam sticking out on the left; the chain hangs from its underside at x = 0.08 w.
  roundedRect(cr, 2, 17, 26, 8, 2);
  paintBody(cr, palette::woodDark, {2.5, 0.2, 0.1});
  // The crate's lid is the picture's top edge: the miner's boots stand on it.
  woodPanel(cr, {16, 1.5, 106, 54}, 6, 0xC0);
  // Bracket for the lantern on the right (its tip is at 0.95 w, 0.09 h from the top).
  roundedRect(cr, 116, 3, 12.5, 4.5, 1.5);
  paintBody(cr, kIron, {2.0, 0.2, 0.1});
  // Winch drum with rope wound on it.
  roundedRect(cr, 42, 14, 56, 30, 10);
  paintBody(cr, palette::woodLight, {2.5, 0.2, 0.12});
  for (int i = 1; i < 7; ++i) {
    cairo_move_to(cr, 42 + i * 8, 16);
    cairo_curve_to(cr, 44 + i * 8, 24, 44 + i * 8, 34, 42 + i * 8, 42);
  }
  inkLine(cr, palette::woodLight, 2.0);
  for (double x : {38.0, 102.0}) {
    oval(cr, x, 29, 6, 16);
    paintBody(cr, kIron, {2.5, 0.2, 0.1});
  }
  // Axle box and wheels.
  roundedRect(cr, 22, 52, 98, 7, 2);
  paintBody(cr, kIron, {2.2, 0.2, 0.1});
  drawWheel(cr, 40, 62, 8.5, palette::woodDark, kIron, 0.3);
  drawWheel(cr, 102, 62, 8.5, palette::woodDark, kIron, 0.9);
}

// Chain links down a gently swinging line, a hook at the end; frame i of 4 leans a little more.
void chain(cairo_t* cr, int i, int n) {
  const double w = 20, h = 32;
  const double lean = (double(i) / (n - 1) - 0.5) * 0.3;
  SavedState saved(cr);
  cairo_translate(cr, w / 2, 0);
  cairo_rotate(cr, lean);
  for (int k = 0; k < 4; ++k) {
    const double y = 3 + k * 6;
    if (k % 2 == 0) {
      oval(cr, 0, y + 2, 2.6, 3.8);
    } else {
      roundedRect(cr, -1.3, y - 1, 2.6, 7, 1.3);
    }
    inkLine(cr, kIron, 2.2);
  }
  cairo_arc(cr, 0, h - 6, 3.5, 0, M_PI * 1.2);
  inkLine(cr, kIron, 3.0);
  cairo_arc(cr, 0, h - 6, 3.5, 0, M_PI * 1.2);
  solidLine(cr, kIron.lighter(0.2), 1.2);
}

// A lantern on a bail handle; the flame and its glow flicker from frame to frame.
void lamp(cairo_t* cr, int i, int n) {
  const double w = 22;
  const double flicker = 0.8 + 0.2 * std::sin(2 * M_PI * i / n + 0.6);
  const double sway = (double(i) / (n - 1) - 0.5) * 0.2;
  SavedState saved(cr);
  cairo_translate(cr, w / 2, 1);
  cairo_rotate(cr, sway);
  cairo_arc(cr, 0, 6, 4.5, M_PI, 2 * M_PI);
  inkLine(cr, kIron, 2.0);
  softGlow(cr, 0, 15, 8.5 * flicker, palette::gold.withAlpha(0.5));
  roundedRect(cr, -6, 5, 12, 4, 1.5);
  paintBody(cr, kIron, {2.0, 0.2, 0.1});
  roundedRect(cr, -5, 9, 10, 11, 2);
  paintBody(cr, Color{1.0, 0.93, 0.6}, {2.0, 0.1, 0.05});
  cairo_move_to(cr, 0, 11 + 3 * (1 - flicker));
  cairo_curve_to(cr, 3, 15, 2.5, 18, 0, 18);
  cairo_curve_to(cr, -2.5, 18, -3, 15, 0, 11 + 3 * (1 - flicker));
  setSource(cr, palette::orange);
  cairo_fill(cr);
  roundedRect(cr, -6, 20, 12, 4, 1.5);
  paintBody(cr, kIron, {2.0, 0.2, 0.1});
}

}  // namespace

SheetSpec car0Sheet() {
  SheetSpec sheet{"car_0", {{"car0_body.png", kW, kH, &body}}};
  addAnimation(sheet.frames, "car0_chain_", 4, 20, 32, &chain);
  addAnimation(sheet.frames, "car0_lamp_", 4, 22, 26, &lamp);
  addClawFrames(sheet.frames, 0, {kIron, palette::iron.darker(0.2), false});
  return sheet;
}

}  // namespace assetgen::game

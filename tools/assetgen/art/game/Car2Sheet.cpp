// car_2, the garden beetle: a green shell on stubby wheels with a head that blinks on the right
// and a pinwheel on the left that turns in the wind, a flower on its hub.
#include <cmath>

#include "art/game/CarFrames.h"
#include "art/game/FrameTable.h"
#include "art/game/VehicleSheets.h"

namespace assetgen::game {
namespace {

constexpr int kW = 120;
constexpr int kH = 56;
const Color kShell = palette::green;

void body(cairo_t* cr) {
  // Pinwheel stick (the wheel itself is a separate part at 0.187 w, 0.324 h from the top).
  roundedRect(cr, 20, 18, 4, 22, 2);
  paintBody(cr, palette::woodDark, {2.0, 0.2, 0.1});
  // Head on the right, the eye sits at 0.91 w, 0.18 h from the top.
  oval(cr, 106, 15, 12, 12);
  paintBody(cr, kShell.lighter(0.15), {2.5, 0.2, 0.12});
  for (double x : {100.0, 112.0}) {
    cairo_move_to(cr, x, 5);
    cairo_line_to(cr, x - 3 + (x > 105 ? 6 : 0), 1);
    inkLine(cr, kShell, 2.2);
  }
  // Domed shell with spots.
  // The shell's crown is the picture's top edge, where the miner stands.
  cairo_move_to(cr, 8, 44);
  cairo_curve_to(cr, 8, -6, 98, -6, 100, 44);
  cairo_close_path(cr);
  paintBody(cr, kShell, {2.5, 0.2, 0.12});
  cairo_move_to(cr, 54, 8);
  cairo_line_to(cr, 54, 44);
  inkLine(cr, kShell, 2.0);
  for (int i = 0; i < 4; ++i) {
    oval(cr, 30 + i * 14 + (i > 1 ? 4 : 0), 32 - (i % 2) * 6, 3.5, 3.5);
    setSource(cr, kShell.darker(0.35));
    cairo_fill(cr);
  }
  roundedRect(cr, 4, 42, 100, 6, 3);
  paintBody(cr, palette::woodDark, {2.2, 0.2, 0.1});
  drawWheel(cr, 26, 48, 7, palette::woodDark, palette::gold, 0.4);
  drawWheel(cr, 84, 48, 7, palette::woodDark, palette::gold, 1.1);
}

void windWheel(cairo_t* cr) {
  const double c = 20;
  const Color blades[] = {palette::pink, palette::gold, palette::sky, palette::orange};
  for (int i = 0; i < 4; ++i) {
    SavedState saved(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, i * M_PI / 2);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -17.5);
    cairo_curve_to(cr, 10, -15, 12, -8, 9, -2);
    cairo_close_path(cr);
    paintBody(cr, blades[i], {2.2, 0.2, 0.1});
  }
}

void flower(cairo_t* cr) {
  cairo_translate(cr, 1, 1);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5;
    oval(cr, 7 + std::cos(a) * 3.5, 7 + std::sin(a) * 3.5, 2.6, 2.6);
  }
  paintBody(cr, palette::cream, {1.8, 0.2, 0.1});
  oval(cr, 7, 7, 2.4, 2.4);
  paintBody(cr, palette::gold, {1.5, 0.2, 0.1});
}

// Frame 0 open, frame 1 half shut.
void eye(cairo_t* cr, int i, int) {
  cairo_translate(cr, 1, 1);
  oval(cr, 7, 7, 5.5, 5.5);
  paintBody(cr, palette::white, {2.0, 0.1, 0.0});
  oval(cr, 6, 7.5, 2.6, 3);
  setSource(cr, palette::ink);
  cairo_fill(cr);
  if (i == 1) {
    cairo_rectangle(cr, 1.5, 1.5, 11, 6);
    SavedState saved(cr);
    oval(cr, 7, 7, 5.5, 5.5);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, 14, 7.5);
    setSource(cr, kShell.lighter(0.15));
    cairo_fill(cr);
    cairo_new_path(cr);
  }
  cairo_new_path(cr);
  oval(cr, 7, 7, 5.5, 5.5);
  inkLine(cr, kShell, 2.0);
}

}  // namespace

SheetSpec car2Sheet() {
  SheetSpec sheet{"car_2",
                  {
                      {"car2_body.png", kW, kH, &body},
                      {"car2_windWheel.png", 40, 40, &windWheel},
                      {"car2_flower.png", 16, 16, &flower},
                  }};
  addAnimation(sheet.frames, "car2_eye_", 2, 16, 16, &eye);
  addClawFrames(sheet.frames, 2, {palette::green.darker(0.1), palette::pink, false});
  return sheet;
}

}  // namespace assetgen::game

// car_1, the steam runabout: a red riveted tub the miner rides in up to his waist, a signal arm
// (the "thrower") waving from behind, a star charm hanging on the left and a beacon on the right.
// The same body picture is shown in front of and behind the arm, so the arm pokes out above it.
#include <cmath>
#include <initializer_list>

#include "art/game/CarFrames.h"
#include "art/game/FrameTable.h"
#include "art/game/VehicleSheets.h"

namespace assetgen::game {
namespace {

constexpr int kW = 160;
constexpr int kH = 46;
const Color kPaint = palette::red;
const Color kBrass = palette::goldDeep;

void body(cairo_t* cr) {
  // Tub with a rounded nose and tail.
  cairo_move_to(cr, 10, 8);
  cairo_line_to(cr, 150, 8);
  cairo_curve_to(cr, 158, 8, 158, 30, 150, 34);
  cairo_line_to(cr, 10, 34);
  cairo_curve_to(cr, 2, 30, 2, 8, 10, 8);
  cairo_close_path(cr);
  paintBody(cr, kPaint, {2.5, 0.2, 0.12});
  roundedRect(cr, 6, 5, 148, 6, 3);
  paintBody(cr, kBrass, {2.2, 0.2, 0.1});
  for (int i = 0; i < 9; ++i) rivet(cr, 18 + i * 15.5, 22, 2.2);
  // Chimney on the tail.
  roundedRect(cr, 132, 0.5, 9, 8, 2);
  paintBody(cr, palette::iron.darker(0.2), {2.0, 0.2, 0.1});
  drawWheel(cr, 32, 36, 8.5, palette::iron.darker(0.3), kBrass, 0.2);
  drawWheel(cr, 128, 36, 8.5, palette::iron.darker(0.3), kBrass, 0.7);
}

// A signal arm on its pivot (0.2, 0.1 from the lower left): a post with a round paddle.
void thrower(cairo_t* cr) {
  const double px = 8, py = 40 * 0.9;
  tube(
      cr,
      [&] {
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, 28, 10);
      },
      palette::wood, 3.5, 1.75);
  oval(cr, 30, 8, 7, 7);
  paintBody(cr, palette::gold, {2.2, 0.2, 0.12});
  oval(cr, 30, 8, 3, 3);
  paintFlat(cr, kPaint, {0, 0.2, 0.1});
}

void gear(cairo_t* cr) {
  const double c = 9;
  cairo_new_sub_path(cr);
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8;
    const double r = i % 2 ? 5.2 : 7.2;
    cairo_line_to(cr, c + std::cos(a - 0.15) * r, c + std::sin(a - 0.15) * r);
    cairo_line_to(cr, c + std::cos(a + 0.15) * r, c + std::sin(a + 0.15) * r);
  }
  cairo_close_path(cr);
  paintBody(cr, kBrass, {2.0, 0.2, 0.1});
  oval(cr, c, c, 2.2, 2.2);
  setSource(cr, kBrass.darker(0.6));
  cairo_fill(cr);
}

// A star charm on a short string (hung by its top).
void star(cairo_t* cr) {
  cairo_move_to(cr, 10, 0.5);
  cairo_line_to(cr, 10, 7);
  inkLine(cr, palette::woodDark, 1.5);
  starPath(cr, 10, 14.5, 8.5, 4, 5);
  paintBody(cr, palette::gold, {2.0, 0.2, 0.12});
  glint(cr, 7.5, 12, 2.5);
}

// A beacon whose glow swells and fades over the four frames.
void light(cairo_t* cr, int i, int n) {
  const double t = double(i) / (n - 1);
  softGlow(cr, 9, 9, 5 + 4 * t, palette::gold.lighter(0.3).withAlpha(0.35 + 0.5 * t));
  oval(cr, 9, 9, 4.5, 4.5);
  paintBody(cr, palette::orange.mix(palette::cream, t * 0.7), {2.0, 0.15, 0.1});
}

}  // namespace

SheetSpec car1Sheet() {
  SheetSpec sheet{"car_1",
                  {
                      {"car1_body.png", kW, kH, &body},
                      {"car1_thrower.png", 40, 40, &thrower},
                      {"car1_gear.png", 18, 18, &gear},
                      {"car1_star.png", 20, 24, &star},
                  }};
  addAnimation(sheet.frames, "car1_light_", 4, 18, 18, &light);
  addClawFrames(sheet.frames, 1, {palette::gold, kPaint, false});
  return sheet;
}

}  // namespace assetgen::game

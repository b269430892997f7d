// car_4, the alchemist's cauldron cart: a purple cauldron with gold bands and runes, a rune circle
// turning beneath it, a sparkle rising out of it and three bijoux hovering around it (they hang
// outside the body, where the game places them).
#include <cmath>

#include "art/game/CarFrames.h"
#include "art/game/FrameTable.h"
#include "art/game/Minerals.h"
#include "art/game/VehicleSheets.h"

namespace assetgen::game {
namespace {

constexpr int kW = 134;
// Drawn in a kDrawnH-high space and pressed to kH, low enough that the miner standing on top
// stays under the top bar's boxes in two-player modes.
constexpr int kDrawnH = 93;
constexpr int kH = 90;
const Color kCauldron = palette::purple.darker(0.25);
const Color kMagic = palette::teal.lighter(0.35);

void body(cairo_t* cr) {
  cairo_move_to(cr, 8, 14);
  cairo_line_to(cr, 126, 14);
  cairo_curve_to(cr, 128, 50, 118, 80, 100, 84);
  cairo_line_to(cr, 34, 84);
  cairo_curve_to(cr, 16, 80, 6, 50, 8, 14);
  cairo_close_path(cr);
  paintBody(cr, kCauldron, {3.0, 0.18, 0.1});
  roundedRect(cr, 2, 8, 130, 12, 6);
  paintBody(cr, palette::gold, {2.5, 0.2, 0.1});
  roundedRect(cr, 14, 56, 106, 6, 3);
  paintBody(cr, palette::goldDeep, {2.0, 0.2, 0.1});
  // Runes glowing on the belly.
  for (int i = 0; i < 4; ++i) {
    const double x = 34 + i * 22, y = 38;
    cairo_move_to(cr, x - 4, y + 5);
    cairo_line_to(cr, x, y - 6);
    cairo_line_to(cr, x + 4, y + 5);
    if (i % 2) {
      cairo_move_to(cr, x - 5, y);
      cairo_line_to(cr, x + 5, y);
    }
    solidLine(cr, kMagic, 2.2);
  }
  // Feet.
  for (double x : {36.0, 98.0}) {
    roundedRect(cr, x - 8, 82, 16, 9, 3);
    paintBody(cr, palette::goldDeep, {2.2, 0.2, 0.1});
  }
}

// A rune circle seen at a slant, wider than the cauldron so its ends show on both sides behind
// it; its marks travel round as the frames advance.
void magicMatrix(cairo_t* cr, int i, int n) {
  const double cx = 78, cy = 20, rx = 75, ry = 17;
  softGlow(cr, cx, cy, 30, kMagic.withAlpha(0.35));
  for (double k : {1.0, 0.72}) {
    oval(cr, cx, cy, rx * k, ry * k);
    solidLine(cr, kMagic, k == 1.0 ? 3 : 2);
  }
  const double turn = 2 * M_PI * i / n;
  for (int m = 0; m < 8; ++m) {
    const double a = turn / 4 + m * M_PI / 4;
    oval(cr, cx + std::cos(a) * rx * 0.86, cy + std::sin(a) * ry * 0.86, 2.6, 1.8);
    setSource(cr, palette::white.withAlpha(0.9));
    cairo_fill(cr);
  }
}

// A sparkle rising from the cauldron: a star that grows and turns, ringed by motes.
void magicLight(cairo_t* cr, int i, int n) {
  const double t = double(i) / n;
  const double c = 24;
  softGlow(cr, c, c, 16 + 6 * std::sin(M_PI * t), kMagic.withAlpha(0.5));
  SavedState saved(cr);
  cairo_translate(cr, c, c);
  cairo_rotate(cr, t * M_PI / 2);
  starPath(cr, 0, 0, 9 + 5 * std::sin(M_PI * t), 3, 4);
  setSource(cr, palette::white);
  cairo_fill(cr);
  for (int m = 0; m < 4; ++m) {
    const double a = m * M_PI / 2 + t * 2 * M_PI;
    oval(cr, std::cos(a) * 16, std::sin(a) * 16, 2, 2);
    setSource(cr, kMagic.lighter(0.5));
    cairo_fill(cr);
  }
}

FrameSpec bijou(int index, int code) {
  return {numberedFrame("car4_bijou_", index), 20, 20,
          [code](cairo_t* cr) { drawBijou(cr, code, 20, 20); }};
}

}  // namespace

SheetSpec car4Sheet() {
  SheetSpec sheet{"car_4", {{"car4_body.png", kW, kH, pressedTo(kDrawnH, kH, &body)}}};
  addAnimation(sheet.frames, "car4_magic_matrix_", 9, 156, 40, &magicMatrix);
  addAnimation(sheet.frames, "car4_magic_light_", 9, 48, 48, &magicLight);
  sheet.frames.push_back(bijou(0, 151));
  sheet.frames.push_back(bijou(1, 153));
  sheet.frames.push_back(bijou(2, 152));
  addClawFrames(sheet.frames, 4, {palette::gold, kMagic, false});
  return sheet;
}

}  // namespace assetgen::game

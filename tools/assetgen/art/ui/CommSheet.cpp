// comm: the frames every screen shares (main buttons, back button, corner borders, the flash
// stars and the hint bubble). Loaded once at start-up and never released.
#include <cmath>

#include "art/ui/Panels.h"
#include "core/SheetSpec.h"
#include "core/StepRegistry.h"
#include "core/Style.h"

namespace assetgen {
namespace {

void mainButton(cairo_t* cr, ButtonFace face) {
  const Box face_box = glossyButton(cr, {0, 0, 276, 115}, 40, palette::orange, face);
  const Box rim = face_box.inset(7);
  roundedRectPath(cr, rim, 33);
  setSource(cr, palette::gold.lighter(0.4).withAlpha(0.7));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void backButton(cairo_t* cr, ButtonFace face) {
  const Box f = glossyButton(cr, {0, 0, 100, 84}, 26, palette::green, face);
  const double cx = f.cx();
  const double cy = f.cy();
  const double arrow[] = {cx - 26, cy,      cx - 4,  cy - 22, cx - 4,  cy - 10, cx + 24,
                          cy - 10, cx + 24, cy + 10, cx - 4,  cy + 10, cx - 4,  cy + 22};
  polygonPath(cr, arrow, 7);
  paintShape(cr, palette::cream, f, 3);
}

// One L-shaped timber corner with a gilded corner plate, drawn for the upper left; the other
// three are mirrors of it.
void borderCorner(cairo_t* cr, bool flipX, bool flipY) {
  constexpr double w = 220;
  constexpr double h = 150;
  constexpr double beam = 24;
  cairo_save(cr);
  if (flipX) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  if (flipY) {
    cairo_translate(cr, 0, h);
    cairo_scale(cr, 1, -1);
  }
  woodPanel(cr, {0, 4, w - 14, beam}, 10, 11);
  woodPanel(cr, {4, 0, beam, h - 14}, 10, 12);
  const double tipX[] = {w - 16, w - 2, w - 16};
  const double tipY[] = {6, 16, 26};
  const double hTip[] = {tipX[0], tipY[0], tipX[1], tipY[1], tipX[2], tipY[2]};
  const double vTip[] = {6, h - 16, 16, h - 2, 26, h - 16};
  polygonPath(cr, hTip, 3);
  paintShape(cr, palette::gold, {w - 16, 6, 14, 20}, 2);
  polygonPath(cr, vTip, 3);
  paintShape(cr, palette::gold, {6, h - 16, 20, 14}, 2);
  const Box plate{0, 0, 62, 62};
  roundedRectPath(cr, plate.inset(2), 16);
  paintShape(cr, palette::gold, plate, 3);
  rivet(cr, 54, 16, 4);
  rivet(cr, 16, 54, 4);
  cairo_restore(cr);
  // The gem stays upright in every corner, so it is placed after the mirroring.
  const double gemX = flipX ? w - 45 : 17;
  const double gemY = flipY ? h - 42 : 16;
  gem(cr, {gemX, gemY, 28, 26}, palette::red);
}

void star(cairo_t* cr, double size, int points, Color c) {
  const double cx = size / 2;
  softGlow(cr, cx, cx, size / 2, c.withAlpha(0.5));
  starPath(cr, cx, cx, size / 2 - 1, size * 0.12, points);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill_preserve(cr);
  setSource(cr, c);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// Hint texts are centred on the bubble without a width limit; the longest (French, Russian and
// Japanese tutorial notices at 24 points) run to about 600 points.
void hintBubble(cairo_t* cr) {
  const Box box{2, 2, 776, 86};
  darkPlaque(cr, box, 40);
  roundedRectPath(cr, box.inset(6), 34);
  setSource(cr, palette::gold.withAlpha(0.35));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

SheetSpec commSheet() {
  return {
      "comm",
      {
          {"btn_nor.png", 276, 115, [](cairo_t* cr) { mainButton(cr, ButtonFace::Normal); }},
          {"btn_dow.png", 276, 115, [](cairo_t* cr) { mainButton(cr, ButtonFace::Pressed); }},
          {"btn_back_normal.png", 100, 84, [](cairo_t* cr) { backButton(cr, ButtonFace::Normal); }},
          {"btn_back_down.png", 100, 84, [](cairo_t* cr) { backButton(cr, ButtonFace::Pressed); }},
          {"border_left_up.png", 220, 150, [](cairo_t* cr) { borderCorner(cr, false, false); }},
          {"border_left_down.png", 220, 150, [](cairo_t* cr) { borderCorner(cr, false, true); }},
          {"border_right_down.png", 220, 150, [](cairo_t* cr) { borderCorner(cr, true, true); }},
          {"border_right_up.png", 220, 150, [](cairo_t* cr) { borderCorner(cr, true, false); }},
          {"star_0.png", 32, 32, [](cairo_t* cr) { star(cr, 32, 4, palette::gold); }},
          {"star_1.png", 28, 28, [](cairo_t* cr) { star(cr, 28, 5, palette::cream); }},
          {"star_2.png", 36, 36, [](cairo_t* cr) { star(cr, 36, 4, palette::ice); }},
          {"hint_bg.png", 780, 90, hintBubble},
      }};
}

const bool registered = registerStep(
    {"ui_comm", [](const std::filesystem::path& out) { return writeSheet(out, commSheet()); }});

}  // namespace
}  // namespace assetgen

// comm: the frames every screen shares (main buttons, back button, corner borders, the flash
// stars and the hint bubble). Loaded once at start-up and never released.
#include <cmath>

#include "art/ui/Icons.h"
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

// The face sits inside a clear margin, so centred 0.75 of the picture in from a corner it keeps
// clear of the corner ornament.
void backButton(cairo_t* cr, ButtonFace face) {
  const Box f = glossyButton(cr, {12, 10, 76, 64}, 22, palette::green, face);
  const double cx = f.cx();
  const double cy = f.cy();
  const double arrow[] = {cx - 22, cy,      cx - 3, cy - 18, cx - 3, cy - 8, cx + 20,
                          cy - 8,  cx + 20, cy + 8, cx - 3,  cy + 8, cx - 3, cy + 18};
  polygonPath(cr, arrow, 7);
  paintShape(cr, palette::cream, f, 3);
}

// One L-shaped timber corner with a gilded corner plate, drawn for the upper left; the other
// three are mirrors of it. Slim enough to leave the back and store buttons beside it clear.
constexpr int kBorderW = 150;
constexpr int kBorderH = 110;

void borderCorner(cairo_t* cr, bool flipX, bool flipY) {
  constexpr double w = kBorderW;
  constexpr double h = kBorderH;
  constexpr double beam = 16;
  cairo_save(cr);
  if (flipX) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  if (flipY) {
    cairo_translate(cr, 0, h);
    cairo_scale(cr, 1, -1);
  }
  woodPanel(cr, {0, 3, w - 12, beam}, 7, 11);
  woodPanel(cr, {3, 0, beam, h - 12}, 7, 12);
  const double hTip[] = {w - 13, 4, w - 2, 11, w - 13, 18};
  const double vTip[] = {4, h - 13, 11, h - 2, 18, h - 13};
  polygonPath(cr, hTip, 3);
  paintShape(cr, palette::gold, {w - 13, 4, 11, 14}, 2);
  polygonPath(cr, vTip, 3);
  paintShape(cr, palette::gold, {4, h - 13, 14, 11}, 2);
  const Box plate{0, 0, 32, 32};
  roundedRectPath(cr, plate.inset(1.5), 9);
  paintShape(cr, palette::gold, plate, 2.5);
  cairo_restore(cr);
  // The gem stays upright in every corner, so it is placed after the mirroring.
  const double gemX = flipX ? w - 26 : 6;
  const double gemY = flipY ? h - 25 : 7;
  gem(cr, {gemX, gemY, 20, 18}, palette::red);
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

// The options panel's pieces: its board, the gear that opens it (the bottom row's round look, in
// wood brown so it reads as a setting, not an action), the value pills and the round stepper
// buttons either side of a value.
constexpr int kOptionsBoardW = 860;
constexpr int kOptionsBoardH = 600;
constexpr int kGearButton = 104;
constexpr int kPillW = 300;
constexpr int kPillH = 52;
constexpr int kStepButton = 56;

void gearButton(cairo_t* cr, ButtonFace face) {
  const Box f =
      roundButton(cr, kGearButton / 2.0, kGearButton / 2.0, kGearButton / 2.0, palette::wood, face);
  gearIcon(cr, f.inset(f.w * 0.2));
}

void valuePill(cairo_t* cr, Color base, ButtonFace face) {
  glossyButton(cr, {0, 0, double(kPillW), double(kPillH)}, kPillH / 2.0, base, face);
}

template <typename Icon>
void stepButton(cairo_t* cr, ButtonFace face, Icon icon) {
  const Box f = roundButton(cr, kStepButton / 2.0, kStepButton / 2.0, kStepButton / 2.0,
                            palette::orange, face);
  icon(cr, f.inset(f.w * 0.2));
}

void addOptionsFrames(std::vector<FrameSpec>& frames) {
  frames.push_back({"options_board.png", kOptionsBoardW, kOptionsBoardH,
                    [](cairo_t* cr) { boardPanel(cr, kOptionsBoardW, kOptionsBoardH, 23); }});
  const struct {
    const char* name;
    ButtonFace face;
  } faces[] = {{"nor", ButtonFace::Normal}, {"dow", ButtonFace::Pressed}};
  for (const auto& look : faces) {
    const std::string suffix = std::string("_") + look.name + ".png";
    const ButtonFace face = look.face;
    frames.push_back({"btn_options" + suffix, kGearButton, kGearButton,
                      [face](cairo_t* cr) { gearButton(cr, face); }});
    frames.push_back({"opt_pill" + suffix, kPillW, kPillH,
                      [face](cairo_t* cr) { valuePill(cr, palette::teal, face); }});
    // The tab of the page on show, in the warm gold of the game's big buttons.
    frames.push_back({"opt_tab_on" + suffix, kPillW, kPillH,
                      [face](cairo_t* cr) { valuePill(cr, palette::orange, face); }});
    frames.push_back({"opt_prev" + suffix, kStepButton, kStepButton, [face](cairo_t* cr) {
                        stepButton(cr, face, [](cairo_t* c, Box b) { arrowIcon(c, b, -1); });
                      }});
    frames.push_back({"opt_next" + suffix, kStepButton, kStepButton, [face](cairo_t* cr) {
                        stepButton(cr, face, [](cairo_t* c, Box b) { arrowIcon(c, b, 1); });
                      }});
    frames.push_back({"opt_minus" + suffix, kStepButton, kStepButton, [face](cairo_t* cr) {
                        stepButton(cr, face, [](cairo_t* c, Box b) { signIcon(c, b, false); });
                      }});
    frames.push_back({"opt_plus" + suffix, kStepButton, kStepButton, [face](cairo_t* cr) {
                        stepButton(cr, face, [](cairo_t* c, Box b) { signIcon(c, b, true); });
                      }});
  }
}

SheetSpec commSheet() {
  SheetSpec sheet{
      "comm",
      {
          {"btn_nor.png", 276, 115, [](cairo_t* cr) { mainButton(cr, ButtonFace::Normal); }},
          {"btn_dow.png", 276, 115, [](cairo_t* cr) { mainButton(cr, ButtonFace::Pressed); }},
          {"btn_back_normal.png", 100, 84, [](cairo_t* cr) { backButton(cr, ButtonFace::Normal); }},
          {"btn_back_down.png", 100, 84, [](cairo_t* cr) { backButton(cr, ButtonFace::Pressed); }},
          {"border_left_up.png", kBorderW, kBorderH,
           [](cairo_t* cr) { borderCorner(cr, false, false); }},
          {"border_left_down.png", kBorderW, kBorderH,
           [](cairo_t* cr) { borderCorner(cr, false, true); }},
          {"border_right_down.png", kBorderW, kBorderH,
           [](cairo_t* cr) { borderCorner(cr, true, true); }},
          {"border_right_up.png", kBorderW, kBorderH,
           [](cairo_t* cr) { borderCorner(cr, true, false); }},
          {"star_0.png", 32, 32, [](cairo_t* cr) { star(cr, 32, 4, palette::gold); }},
          {"star_1.png", 28, 28, [](cairo_t* cr) { star(cr, 28, 5, palette::cream); }},
          {"star_2.png", 36, 36, [](cairo_t* cr) { star(cr, 36, 4, palette::ice); }},
          {"hint_bg.png", 780, 90, hintBubble},
      }};
  addOptionsFrames(sheet.frames);
  return sheet;
}

const bool registered = registerStep(
    {"ui_comm", [](const std::filesystem::path& out) { return writeSheet(out, commSheet()); }});

}  // namespace
}  // namespace assetgen

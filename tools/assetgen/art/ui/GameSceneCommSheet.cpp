// game_scene_comm: the game screen's frames used in every mode: top-bar boxes and timer, pause
// button, fog, the money popup sign, and the level-end board with its buttons and glow.
#include "art/ui/Icons.h"
#include "art/ui/Panels.h"
#include "core/SheetSpec.h"
#include "core/StepRegistry.h"

namespace assetgen {
namespace {

// The bijou slots sit at fixed fractions of this box, 24/145 of its width apart. The boxes and
// the timer are slim, so the two miners of a two-player level stand under them, not over them.
constexpr int kBoxW = 160;
constexpr int kBoxH = 34;
constexpr int kTimerW = 236;
constexpr int kTimerH = 38;
constexpr int kTopIcon = 30;
constexpr int kEndButtonW = 112;
constexpr int kEndButtonH = 92;

void topBox(cairo_t* cr) {
  const Box box{2, 2, kBoxW - 4.0, kBoxH - 4.0};
  darkPlaque(cr, box, 14, palette::ink.withAlpha(0.72));
  roundedRectPath(cr, box.inset(4), 10);
  setSource(cr, palette::gold.withAlpha(0.3));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// A gold frame with a see-through window for the bar drawn behind it.
void timerFrame(cairo_t* cr) {
  const Box outer{2, 2, kTimerW - 4.0, kTimerH - 4.0};
  // Centred, and exactly the bar's size: the bar is centred behind the frame.
  const Box window{16, 9, kTimerW - 32.0, kTimerH - 18.0};
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  roundedRectPath(cr, outer, 17);
  roundedRectPath(cr, window, 9);
  shadeFill(cr, palette::gold, outer);
  cairo_new_path(cr);
  roundedRectPath(cr, outer, 17);
  roundedRectPath(cr, window, 9);
  setSource(cr, palette::goldDeep.outline());
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void timerBar(cairo_t* cr) {
  const Box bar{0, 0, kTimerW - 32.0, kTimerH - 18.0};
  cairo_rectangle(cr, bar.x, bar.y, bar.w, bar.h);
  shadeFill(cr, palette::green.lighter(0.1), bar);
  cairo_new_path(cr);
  glossHighlight(cr, bar, 5);
}

void pauseButton(cairo_t* cr, ButtonFace face) {
  const Box f = roundButton(cr, 40, 40, 40, palette::orange, face);
  for (int i = 0; i < 2; ++i) {
    const Box bar{f.cx() - 13 + i * 16, f.cy() - 15, 10, 30};
    roundedRectPath(cr, bar, 3);
    paintShape(cr, palette::white, bar, 2);
  }
}

// A fog bank must hide something (the vehicles that blow it away are bought for that), yet never
// look like a wall: puffs of one pale colour whose overlaps make a dense core nothing shows
// through, while the lone puffs of the rim stay thin enough to show the shapes beneath. Only
// the opacity varies, so what the bank hides follows from its picture alone. The puffs stay
// inside the picture, so no edge is cut off.
constexpr Color kFogColour{0.86, 0.89, 0.93, 1};

void fogPuff(cairo_t* cr, double cx, double cy, double radius) {
  cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  const double stops[][2] = {{0, 0.8}, {0.4, 0.72}, {0.75, 0.3}, {1, 0}};
  for (const auto& stop : stops)
    cairo_pattern_add_color_stop_rgba(gradient, stop[0], kFogColour.r, kFogColour.g, kFogColour.b,
                                      stop[1]);
  cairo_set_source(cr, gradient);
  circlePath(cr, cx, cy, radius);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

void fog(cairo_t* cr) {
  const double core[][3] = {{150, 112, 75}, {118, 100, 62}, {182, 100, 62}, {150, 130, 60}};
  const double rim[][3] = {
      {80, 120, 55}, {220, 120, 55}, {110, 70, 45}, {190, 72, 45}, {150, 160, 45}};
  for (const auto& p : rim) fogPuff(cr, p[0], p[1], p[2]);
  for (const auto& p : core) fogPuff(cr, p[0], p[1], p[2]);
}

void goldSign(cairo_t* cr) {
  const double plus[] = {15, 2,  25, 2,  25, 15, 38, 15, 38, 25, 25, 25,
                         25, 38, 15, 38, 15, 25, 2,  25, 2,  15, 15, 15};
  polygonPath(cr, plus, 12);
  paintShape(cr, palette::gold, {0, 0, 40, 40}, 3);
}

void endBoard(cairo_t* cr) {
  boardPanel(cr, 580, 250, 91);
}

void endButton(cairo_t* cr, Color base, ButtonFace face, void (*icon)(cairo_t*, Box)) {
  const Box f = glossyButton(cr, {0, 0, kEndButtonW, kEndButtonH}, 30, base, face);
  icon(cr, f.inset(20));
}

FrameSpec endButtonFrame(const char* name, Color base, ButtonFace face,
                         void (*icon)(cairo_t*, Box)) {
  return {name, kEndButtonW, kEndButtonH,
          [base, face, icon](cairo_t* cr) { endButton(cr, base, face, icon); }};
}

SheetSpec gameSceneCommSheet() {
  return {
      "game_scene_comm",
      {
          {"top_target_bg.png", kBoxW, kBoxH, topBox},
          {"top_icon_gold.png", kTopIcon, kTopIcon,
           [](cairo_t* cr) { coin(cr, kTopIcon / 2.0, kTopIcon / 2.0, kTopIcon / 2.0 - 1); }},
          {"top_progress_fg.png", kTimerW, kTimerH, timerFrame},
          {"top_icon_time.png", 38, 38,
           [](cairo_t* cr) {
             clockIcon(cr, {1, 1, 36, 36});
           }},
          {"top_progress.png", kTimerW - 32, kTimerH - 18, timerBar},
          {"btn_pause_nor.png", 80, 80, [](cairo_t* cr) { pauseButton(cr, ButtonFace::Normal); }},
          {"btn_pause_dow.png", 80, 80, [](cairo_t* cr) { pauseButton(cr, ButtonFace::Pressed); }},
          {"fog.png", 300, 220, fog},
          {"game_over_gold_sign.png", 40, 40, goldSign},
          {"game_over_panel.png", 580, 250, endBoard},
          // A miner's lamp light turning behind the end and unlock boards: soft enough to stand
          // behind a loss as well as a win.
          {"flash_bg.png", 520, 520,
           [](cairo_t* cr) { rays(cr, 260, 260, 258, 14, palette::cream.withAlpha(0.22)); }},
          endButtonFrame("btn_restart_nor.png", palette::blue, ButtonFace::Normal, restartIcon),
          endButtonFrame("btn_restart_down.png", palette::blue, ButtonFace::Pressed, restartIcon),
          endButtonFrame("btn_home_nor.png", palette::orange, ButtonFace::Normal, homeIcon),
          endButtonFrame("btn_home_down.png", palette::orange, ButtonFace::Pressed, homeIcon),
          endButtonFrame("btn_next_nor.png", palette::green, ButtonFace::Normal, playIcon),
          endButtonFrame("btn_next_down.png", palette::green, ButtonFace::Pressed, playIcon),
          endButtonFrame("btn_next_dis.png", palette::green, ButtonFace::Disabled, playIcon),
      }};
}

const bool registered = registerStep({"ui_game_scene_comm", [](const std::filesystem::path& out) {
                                        return writeSheet(out, gameSceneCommSheet());
                                      }});

}  // namespace
}  // namespace assetgen

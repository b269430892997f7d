// mode_scene: the three mode buttons (one miner, two miners, two miners facing off), the card
// behind each label and the localised labels.
#include "art/ui/Icons.h"
#include "art/ui/Labels.h"
#include "art/ui/Panels.h"
#include "core/SheetSpec.h"
#include "core/StepRegistry.h"

namespace assetgen {
namespace {

// Centres are 344 apart, and a third of the height plus one and a half cards must stay under
// 348 points above the row: 270 x 280 buttons and 300 x 104 cards.
constexpr int kButtonW = 270;
constexpr int kButtonH = 280;
constexpr int kCardW = 300;
constexpr int kCardH = 104;

enum class Mode { Single, Double, Battle };

// The miners and the glow are placed from the box that glossyButton returns, not from the 270 x
// 280 frame, so they follow the face wherever the pressed or normal state puts it.
void modeButton(cairo_t* cr, Mode mode, ButtonFace face) {
  const Color base = mode == Mode::Single   ? palette::teal
                     : mode == Mode::Double ? palette::blue
                                            : palette::red;
  const Box f = glossyButton(cr, {0, 0, kButtonW, kButtonH}, 46, base, face);
  const Box stage = f.inset(24);
  // Drawn before the miners so that it lies behind them; a radius of 0.55 of the stage width
  // reaches slightly past the stage's sides.
  softGlow(cr, stage.cx(), stage.cy(), stage.w * 0.55, palette::cream.withAlpha(0.45));
  switch (mode) {
    case Mode::Single:
      minerFace(cr, stage.inset(18), palette::gold);
      break;
    case Mode::Double:
      // The two heads overlap on purpose: the left one ends at 0.62 of the stage width minus 6,
      // the right one starts at 0.5 minus 8, and being drawn second it covers its neighbour.
      minerFace(cr, {stage.x - 6, stage.y + 30, stage.w * 0.62, stage.h * 0.62}, palette::gold);
      minerFace(cr, {stage.cx() - 8, stage.y + 30, stage.w * 0.62, stage.h * 0.62},
                palette::orange);
      break;
    case Mode::Battle:
      // The pickaxe goes first so the heads cover it where they meet. At half the stage width
      // each, the heads leave a gap of 14 units between them, from cx - 8 to cx + 6.
      pickaxeIcon(cr, {stage.cx() - 60, stage.y + 4, 120, 120});
      minerFace(cr, {stage.x - 8, stage.cy() - 10, stage.w * 0.5, stage.h * 0.5}, palette::gold);
      minerFace(cr, {stage.cx() + 6, stage.cy() - 10, stage.w * 0.5, stage.h * 0.5},
                palette::purple);
      break;
  }
}

SheetSpec modeSceneSheet() {
  std::vector<FrameSpec> frames;
  const struct {
    const char* key;
    Mode mode;
  } modes[] = {{"single", Mode::Single}, {"double", Mode::Double}, {"battle", Mode::Battle}};
  for (const auto& m : modes) {
    const std::string stem = std::string("btn_") + m.key + "_mode_";
    // The painters run after this function has returned, when writeSheet draws the sheet, so they
    // capture a copy of the mode; a reference into the local modes array would dangle by then.
    const Mode mode = m.mode;
    frames.push_back({stem + "nor.png", kButtonW, kButtonH,
                      [mode](cairo_t* cr) { modeButton(cr, mode, ButtonFace::Normal); }});
    frames.push_back({stem + "dow.png", kButtonW, kButtonH,
                      [mode](cairo_t* cr) { modeButton(cr, mode, ButtonFace::Pressed); }});
  }
  frames.push_back({"mode_bg.png", kCardW, kCardH, [](cairo_t* cr) {
                      signPlate(cr, {0, 0, kCardW, kCardH}, 31);
                    }});
  const TextLook look = titleLook(44);
  // A 250 x 64 label centred on the 300 x 104 card leaves 25 units at the sides and 20 above and
  // below, so a longer text needs both sizes checked.
  addLocalised(frames, "str_single_mode.png", 250, 64, {"单人模式", "SINGLE"}, look);
  addLocalised(frames, "str_double_mode.png", 250, 64, {"双人合作", "CO-OP"}, look);
  addLocalised(frames, "str_battle_mode.png", 250, 64, {"双人对战", "VERSUS"}, look);
  return {"mode_scene", std::move(frames)};
}

// The variable exists for its initialiser, which registers the step during static initialisation.
// The sheet itself is built when the step runs, inside the lambda.
const bool registered = registerStep({"ui_mode_scene", [](const std::filesystem::path& out) {
                                        return writeSheet(out, modeSceneSheet());
                                      }});

}  // namespace
}  // namespace assetgen

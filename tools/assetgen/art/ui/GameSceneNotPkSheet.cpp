// game_scene_not_pk: frames of the single and co-op modes only: target icon, bijou panel gems,
// prop buttons and their badges, the target board, win/lose titles, the teaching hand and the
// map-unlock panel.
#include <string>

#include "art/ui/Icons.h"
#include "art/ui/Labels.h"
#include "art/ui/Panels.h"
#include "core/SheetSpec.h"
#include "core/StepRegistry.h"

namespace assetgen {
namespace {

// The left prop buttons end 78 points from the window edge; icon plus badge fit the 100 pitch.
constexpr int kPropSize = 74;
constexpr int kBijouSize = 24;

// In code order 151..158, the colours of the bijoux as they lie on the field.
const Color kBijouColors[] = {palette::red,    palette::green, palette::blue, palette::orange,
                              palette::purple, palette::cream, palette::gold, palette::teal};

void bijou(cairo_t* cr, int index, bool collected) {
  const Color c =
      collected ? kBijouColors[index] : kBijouColors[index].desaturated(0.9).darker(0.3);
  gem(cr, {1, 2, kBijouSize - 2.0, kBijouSize - 3.0}, c);
}

struct PropLook {
  const char* key;
  Color base;
  void (*icon)(cairo_t*, Box);
};

void jewelIcon(cairo_t* cr, Box b) {
  gem(cr, b, palette::teal);
}

const PropLook kProps[] = {{"power", palette::orange, strengthIcon},
                           {"clock", palette::blue, clockIcon},
                           {"luck", palette::green, cloverIcon},
                           {"jewel", palette::purple, jewelIcon},
                           {"bomb", palette::red, bombIcon}};

void propButton(cairo_t* cr, const PropLook& look, ButtonFace face) {
  const Box f = roundButton(cr, kPropSize / 2.0, kPropSize / 2.0, kPropSize / 2.0, look.base, face);
  look.icon(cr, f.inset(f.w * 0.2));
  if (face == ButtonFace::Disabled) {
    circlePath(cr, kPropSize / 2.0, kPropSize / 2.0, kPropSize / 2.0 - 2);
    cairo_set_source_rgba(cr, 0.3, 0.3, 0.3, 0.45);
    cairo_fill(cr);
  }
}

void countBadge(cairo_t* cr, bool available) {
  const Box pill{2, 2, 36, 24};
  roundedRectPath(cr, pill, 12);
  paintShape(cr, available ? palette::red : palette::stone, pill, 2.5);
}

void radialShade(cairo_t* cr) {
  circlePath(cr, kPropSize / 2.0, kPropSize / 2.0, kPropSize / 2.0 - 1);
  cairo_set_source_rgba(cr, 0.1, 0.05, 0.02, 0.55);
  cairo_fill(cr);
}

// The level's end, whichever way it went: the miner over his two crossed picks, under whichever
// verdict the title gives. The title covers the picture's lower part, so the face stays above it.
void gameOverIcon(cairo_t* cr) {
  softGlow(cr, 110, 56, 70, palette::cream.withAlpha(0.35));
  const Box picks{30, 0, 110, 110};
  pickaxeIcon(cr, picks);
  cairo_save(cr);
  cairo_translate(cr, 220, 0);
  cairo_scale(cr, -1, 1);
  pickaxeIcon(cr, picks);
  cairo_restore(cr);
  minerFace(cr, {64, 2, 92, 98}, palette::gold);
}

Box titleRibbon(cairo_t* cr, int w, int h, Color base) {
  ribbon(cr, {0, 0, static_cast<double>(w), static_cast<double>(h)}, base);
  return {h * 0.6, 2, w - 1.2 * h, h * 0.74};
}

SheetSpec gameSceneNotPkSheet() {
  std::vector<FrameSpec> frames = {
      {"top_icon_target.png", 30, 30,
       [](cairo_t* cr) {
         targetIcon(cr, {1, 1, 28, 28});
       }},
      {"prop_progress_bar.png", kPropSize, kPropSize, radialShade},
      {"prop_count_bg_nor.png", 40, 28, [](cairo_t* cr) { countBadge(cr, true); }},
      {"prop_count_bg_dis.png", 40, 28, [](cairo_t* cr) { countBadge(cr, false); }},
      {"target_panel.png", 540, 300,
       [](cairo_t* cr) {
         goldPanel(cr, {0, 0, 540, 300}, 30);
       }},
      {"game_over_icon.png", 220, 164, gameOverIcon},
      {"teach_hand.png", 96, 100,
       [](cairo_t* cr) {
         handIcon(cr, {0, 0, 100, 100});
       }},
      {"unlock_panel.png", 620, 440,
       [](cairo_t* cr) {
         goldPanel(cr, {0, 0, 620, 440}, 36);
       }},
  };
  for (int i = 0; i < 8; ++i) {
    const std::string code = std::to_string(151 + i);
    frames.push_back({"bijou_dis_" + code + ".png", kBijouSize, kBijouSize,
                      [i](cairo_t* cr) { bijou(cr, i, false); }});
    frames.push_back({"bijou_nor_" + code + ".png", kBijouSize, kBijouSize,
                      [i](cairo_t* cr) { bijou(cr, i, true); }});
  }
  for (const PropLook& prop : kProps) {
    const std::string stem = std::string("btn_prop_") + prop.key;
    frames.push_back({stem + "_nor.png", kPropSize, kPropSize,
                      [&prop](cairo_t* cr) { propButton(cr, prop, ButtonFace::Normal); }});
    frames.push_back({stem + "_dis.png", kPropSize, kPropSize,
                      [&prop](cairo_t* cr) { propButton(cr, prop, ButtonFace::Disabled); }});
  }
  addLocalised(frames, "str_target.png", 220, 60, {"目标", "TARGET"}, titleLook(46));
  addLocalised(frames, "str_great.png", 400, 96, {"太棒了", "GREAT!"}, titleLook(56),
               [](cairo_t* cr, int w, int h) { return titleRibbon(cr, w, h, palette::green); });
  addLocalised(frames, "str_sorry.png", 400, 96, {"很遗憾", "SORRY"}, titleLook(56),
               [](cairo_t* cr, int w, int h) { return titleRibbon(cr, w, h, palette::blue); });
  // Centred at 0.925 of the 440-point panel on Chinese devices: 64 high keeps it on the board.
  addLocalised(frames, "unlock_str_congratulation.png", 460, 64, {"恭喜你", "CONGRATULATIONS!"},
               titleLook(50));
  return {"game_scene_not_pk", std::move(frames)};
}

const bool registered = registerStep({"ui_game_scene_not_pk", [](const std::filesystem::path& out) {
                                        return writeSheet(out, gameSceneNotPkSheet());
                                      }});

}  // namespace
}  // namespace assetgen

// menu_scene: the main menu's bottom row and free-gold button, the help/team board (shared with
// the store's item panel) with its logo and reset button.
#include <string>
#include <utility>

#include "art/ui/Icons.h"
#include "art/ui/Labels.h"
#include "art/ui/Panels.h"
#include "core/SheetSpec.h"
#include "core/StepRegistry.h"

namespace assetgen {
namespace {

constexpr int kRowButton = 104;  // the bottom row's pitch is this width + 2
// The help, team and item board: its lines stand 0.1 of its height apart, and the item panel's
// titles 0.06 of its width left of their texts.
constexpr int kBoardW = 820;
constexpr int kBoardH = 560;

using IconPainter = void (*)(cairo_t*, Box);

FrameSpec rowButton(const std::string& name, Color base, ButtonFace face, IconPainter icon) {
  return {name, kRowButton, kRowButton, [base, face, icon](cairo_t* cr) {
            const Box f =
                roundButton(cr, kRowButton / 2.0, kRowButton / 2.0, kRowButton / 2.0, base, face);
            icon(cr, f.inset(f.w * 0.22));
          }};
}

void musicOn(cairo_t* cr, Box b) {
  musicIcon(cr, b, false);
}
void musicOff(cairo_t* cr, Box b) {
  musicIcon(cr, b, true);
}
void rateStar(cairo_t* cr, Box b) {
  starIcon(cr, b, palette::gold);
}

void freeGoldButton(cairo_t* cr, ButtonFace face) {
  const Box f = roundButton(cr, 70, 64, 62, palette::purple, face);
  chestIcon(cr, f.inset(f.w * 0.16));
}

void logo(cairo_t* cr) {
  const Box plate{4, 20, 352, 96};
  roundedRectPath(cr, plate, 40);
  paintShape(cr, palette::woodDark, plate, 3);
  pickaxeIcon(cr, {2, 2, 80, 80});
  gem(cr, {300, 4, 48, 40}, palette::teal);
  drawText(cr, "OREVAULT", latinFont(), titleLook(60), 184, 68, 300);
}

constexpr int kResetW = 200;
constexpr int kResetH = 42;

void resetButton(cairo_t* cr, int w, int h, ButtonFace face) {
  glossyButton(cr, {0, 0, static_cast<double>(w), static_cast<double>(h)}, 24, palette::blue, face);
}

SheetSpec menuSceneSheet() {
  std::vector<FrameSpec> frames = {
      rowButton("btn_help_nor.png", palette::teal, ButtonFace::Normal, questionIcon),
      rowButton("btn_help_dow.png", palette::teal, ButtonFace::Pressed, questionIcon),
      rowButton("btn_team_info_nor.png", palette::blue, ButtonFace::Normal, infoIcon),
      rowButton("btn_team_info_dow.png", palette::blue, ButtonFace::Pressed, infoIcon),
      rowButton("btn_rate_nor.png", palette::red, ButtonFace::Normal, rateStar),
      rowButton("btn_rate_dow.png", palette::red, ButtonFace::Pressed, rateStar),
      rowButton("btn_more_nor.png", palette::green, ButtonFace::Normal, moreIcon),
      rowButton("btn_more_dow.png", palette::green, ButtonFace::Pressed, moreIcon),
      rowButton("btn_music_on.png", palette::orange, ButtonFace::Normal, musicOn),
      rowButton("btn_music_off.png", palette::orange, ButtonFace::Disabled, musicOff),
      {"btn_free_gold_nor.png", 140, 128,
       [](cairo_t* cr) { freeGoldButton(cr, ButtonFace::Normal); }},
      {"btn_free_gold_dow.png", 140, 128,
       [](cairo_t* cr) { freeGoldButton(cr, ButtonFace::Pressed); }},
      {"logo.png", 360, 120, logo},
      {"info_panel.png", kBoardW, kBoardH,
       [](cairo_t* cr) { boardPanel(cr, kBoardW, kBoardH, 11); }},
  };
  addLocalised(frames, "free_gold_title.png", 190, 48, {"免费金币", "FREE GOLD"}, titleLook(34),
               [](cairo_t* cr, int w, int h) {
                 const Box ribbon{2, 6, w - 4.0, h - 12.0};
                 roundedRectPath(cr, ribbon, ribbon.h / 2);
                 paintShape(cr, palette::red, ribbon, 2.5);
                 return Box{0, 0, static_cast<double>(w), static_cast<double>(h)}.inset(10);
               });
  // Low enough to leave a clear gap under the help panel's last line, 0.08 of the board higher.
  // The game writes its caption in the language of its texts, so both variants are bare faces.
  for (const auto& [name, face] : {std::pair{"btn_reset_help_nor.png", ButtonFace::Normal},
                                   {"btn_reset_help_dow.png", ButtonFace::Pressed}}) {
    for (const std::string& variant : {std::string(name), englishName(name)}) {
      frames.push_back({variant, kResetW, kResetH,
                        [face = face](cairo_t* cr) { resetButton(cr, kResetW, kResetH, face); }});
    }
  }
  return {"menu_scene", std::move(frames)};
}

const bool registered = registerStep({"ui_menu_scene", [](const std::filesystem::path& out) {
                                        return writeSheet(out, menuSceneSheet());
                                      }});

}  // namespace
}  // namespace assetgen

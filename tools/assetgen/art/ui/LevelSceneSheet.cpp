// level_scene: the level buttons in three states with their lock, pass sign and stars, the map
// name plate with its localised names, and the store button.
#include <string>

#include "art/ui/Icons.h"
#include "art/ui/Labels.h"
#include "art/ui/Panels.h"
#include "core/SheetSpec.h"
#include "core/StepRegistry.h"

namespace assetgen {
namespace {

// 171 : 161 as the star positions expect, small enough for the squeezed slots at 1136 x 640.
constexpr int kLevelW = 136;
constexpr int kLevelH = 128;

void levelButton(cairo_t* cr, ButtonFace face) {
  const Color base = faceColor(palette::sand.darker(0.1), face);
  const double drop = face == ButtonFace::Pressed ? 2 : 0;
  const Box shield{4, 4, kLevelW - 8.0, kLevelH - 10.0};
  roundedRectPath(cr, shield.moved(0, 4), 36);
  setSource(cr, base.darker(0.5));
  cairo_fill(cr);
  stoneBlock(cr, shield.moved(0, drop), 36, base, 61);
  const Box inner = shield.moved(0, drop).inset(14);
  roundedRectPath(cr, inner, 26);
  setSource(cr, (face == ButtonFace::Disabled ? palette::stone : palette::gold).withAlpha(0.9));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  if (face != ButtonFace::Disabled) glossHighlight(cr, shield.moved(0, drop), 30);
}

// The pass sign is centred a little above the button's middle, where the level number stands;
// its ribbon is drawn in the picture's lower part, so on the button it runs under the stars and
// below the number, and never behind a digit.
constexpr int kPassSignW = 120;
constexpr int kPassSignH = 100;
constexpr Box kPassRibbon{2, 64, 116, 32};

void passSign(cairo_t* cr) {
  ribbon(cr, kPassRibbon, palette::green);
}

// The button's face sits inside a clear margin, so standing 0.75 of its width in from the right
// edge it keeps clear of the corner ornament.
constexpr int kStoreW = 200;
constexpr int kStoreH = 84;
constexpr Box kStoreFace{18, 10, 164, 64};

void storeButton(cairo_t* cr, ButtonFace face) {
  const Box f = glossyButton(cr, kStoreFace, 28, palette::purple, face);
  coin(cr, f.x + 15, f.cy(), 10);
}

// The plate hangs on two ropes that run on past the window's top edge, which cuts the top eighth
// of the picture; it is narrow and low enough to clear the level buttons under it.
constexpr int kPlateW = 300;
constexpr int kPlateH = 96;
constexpr double kPlateBoardH = 70;

void mapNamePlate(cairo_t* cr) {
  const Box board{10, kPlateH - kPlateBoardH, kPlateW - 20.0, kPlateBoardH - 2};
  for (double x : {board.x + 50, board.right() - 50}) {
    const Box rope{x - 3, 0, 6, board.y + 8};
    cairo_rectangle(cr, rope.x, rope.y, rope.w, rope.h);
    paintShape(cr, palette::woodLight, rope, 1.5);
  }
  signPlate(cr, board, 71);
}

SheetSpec levelSceneSheet() {
  std::vector<FrameSpec> frames = {
      {"btn_store_nor.png", kStoreW, kStoreH,
       [](cairo_t* cr) { storeButton(cr, ButtonFace::Normal); }},
      {"btn_store_dow.png", kStoreW, kStoreH,
       [](cairo_t* cr) { storeButton(cr, ButtonFace::Pressed); }},
      {"map_name_bg.png", kPlateW, kPlateH, mapNamePlate},
      {"btn_level_nor.png", kLevelW, kLevelH,
       [](cairo_t* cr) { levelButton(cr, ButtonFace::Normal); }},
      {"btn_level_dow.png", kLevelW, kLevelH,
       [](cairo_t* cr) { levelButton(cr, ButtonFace::Pressed); }},
      {"btn_level_dis.png", kLevelW, kLevelH,
       [](cairo_t* cr) { levelButton(cr, ButtonFace::Disabled); }},
      {"level_lock.png", 54, 64,
       [](cairo_t* cr) {
         padlockIcon(cr, {2, 2, 50, 60});
       }},
      {"level_pass_sign.png", kPassSignW, kPassSignH, passSign},
      {"level_star_0.png", 40, 40,
       [](cairo_t* cr) {
         starIcon(cr, {2, 2, 36, 36}, palette::gold);
       }},
      {"level_star_1.png", 34, 34,
       [](cairo_t* cr) {
         starIcon(cr, {2, 2, 30, 30}, palette::gold);
       }},
  };
  addLocalised(frames, "str_store.png", 104, 48, {"商店", "SHOP"}, captionLook(32));
  const LocalisedText names[] = {{"红土矿场", "OUTBACK MINE"},
                                 {"谷仓农场", "BARN FARM"},
                                 {"冰晶洞窟", "ICE CAVE"},
                                 {"沙漠神殿", "SAND TEMPLE"}};
  for (int map = 0; map < 4; ++map) {
    addLocalised(frames, "str_map_name_" + std::to_string(map) + ".png", 240, 52, names[map],
                 titleLook(36));
  }
  return {"level_scene", std::move(frames)};
}

const bool registered = registerStep({"ui_level_scene", [](const std::filesystem::path& out) {
                                        return writeSheet(out, levelSceneSheet());
                                      }});

}  // namespace
}  // namespace assetgen

// comm_goods: the items every map shares. Stones shrink with their weight (250 … 100); the four
// diamonds and eight bijoux stay small because a level may lay two dozen side by side.
#include <string>

#include "art/game/FieldProps.h"
#include "art/game/FrameTable.h"
#include "art/game/GameSheets.h"
#include "art/game/Minerals.h"

namespace assetgen::game {
namespace {

// Builds the sheet of shared goods: the listed single pictures first, then the bijoux, then the
// blast animation. A frame's size is written twice, once for the picture and once for its painter,
// so both must change together.
const Color kStone{0.56, 0.5, 0.46};

// Captured by value, because the painter is kept in the returned frame after the parameter is
// gone.
FrameSpec bijou(int code) {
  return {numberedFrame("goods_", code), 28, 28,
          [code](cairo_t* cr) { drawBijou(cr, code, 28, 28); }};
}

FrameSpec diamond(int code, Color colour) {
  return {numberedFrame("goods_", code), 30, 27,
          [colour](cairo_t* cr) { drawDiamond(cr, 30, 27, colour); }};
}

}  // namespace

SheetSpec commGoodsSheet() {
  SheetSpec sheet{
      "comm_goods",
      {
          {"goods_1.png", 46, 48, [](cairo_t* cr) { drawLuckyBag(cr, 46, 48); }},
          {"goods_2.png", 44, 48, [](cairo_t* cr) { drawDynamite(cr, 44, 48); }},
          {"goods_3.png", 92, 80, [](cairo_t* cr) { drawStone(cr, 92, 80, 3, kStone); }},
          {"goods_4.png", 74, 64, [](cairo_t* cr) { drawStone(cr, 74, 64, 4, kStone); }},
          {"goods_5.png", 58, 50, [](cairo_t* cr) { drawStone(cr, 58, 50, 5, kStone); }},
          {"goods_6.png", 44, 38, [](cairo_t* cr) { drawStone(cr, 44, 38, 6, kStone); }},
          {"goods_7.png", 100, 48, [](cairo_t* cr) { drawPlankBaffle(cr, 100, 48); }},
          {"goods_8.png", 80, 56, [](cairo_t* cr) { drawIronBaffle(cr, 80, 56); }},
          diamond(141, {0.72, 0.9, 1.0}),
          diamond(142, {1.0, 0.55, 0.75}),
          diamond(143, {0.45, 0.95, 0.85}),
          diamond(144, {0.75, 0.6, 1.0}),
      }};
  // The range is inclusive, so eight bijoux follow the twelve frames listed above.
  for (int code = 151; code <= 158; ++code) sheet.frames.push_back(bijou(code));
  // drawExplosion takes its time as i / (n - 1): with 12 frames, frame 0 is at 0 and frame 11 at
  // exactly 1.
  addAnimation(sheet.frames, "bomb_", 12, 140, 140,
               [](cairo_t* cr, int i, int n) { drawExplosion(cr, 140, 140, i, n); });
  return sheet;
}

}  // namespace assetgen::game

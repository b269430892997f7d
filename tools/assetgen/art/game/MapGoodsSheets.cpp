// map_goods_0 … 3: each map's own valuables, its four big gold finds (what vehicle 4 turns the
// stones into, so they keep the stones' size order) and its animal species. Sizes grow with
// weight, since a heavy catch reels in slowly and should look it.
#include <functional>

#include "art/game/Animals.h"
#include "art/game/Finds.h"
#include "art/game/FrameTable.h"
#include "art/game/GameSheets.h"
#include "art/game/Minerals.h"

namespace assetgen::game {
namespace {

using Draw = void (*)(cairo_t*, double, double);

FrameSpec find(int code, int w, int h, Draw draw) {
  return {numberedFrame("goods_", code), w, h, [=](cairo_t* cr) { draw(cr, w, h); }};
}

FrameSpec nugget(int code, int w, int h, GoldLook look = {}) {
  return {numberedFrame("goods_", code), w, h,
          [=](cairo_t* cr) { drawNugget(cr, w, h, unsigned(code), look); }};
}

FrameSpec icedGold(int code, int w, int h) {
  return {numberedFrame("goods_", code), w, h,
          [=](cairo_t* cr) { drawIcedGold(cr, w, h, unsigned(code)); }};
}

// The four stone-sized gold finds of a map, largest first (codes first … first + 3).
std::vector<FrameSpec> bigGold(int first, const std::function<FrameSpec(int, int, int)>& make) {
  return {make(first, 100, 88), make(first + 1, 80, 70), make(first + 2, 66, 58),
          make(first + 3, 50, 44)};
}

std::vector<FrameSpec> outbackFinds() {
  std::vector<FrameSpec> frames{
      nugget(21, 30, 27),                  // v40
      nugget(22, 34, 30),                  // v50
      nugget(23, 52, 46),                  // v100, heavy
      find(24, 34, 28, &drawFireOpal),     // v200, light
      find(25, 36, 44, &drawPocketWatch),  // v300, light
      find(26, 46, 28, &drawBoomerang),    // v100
      find(27, 48, 44, &drawGeode),        // v200
  };
  const GoldLook redEarth{{0.98, 0.74, 0.22}, {0.72, 0.34, 0.2}, 0.18};
  for (FrameSpec& f : bigGold(101, [&](int c, int w, int h) { return nugget(c, w, h, redEarth); }))
    frames.push_back(f);
  return frames;
}

std::vector<FrameSpec> farmFinds() {
  std::vector<FrameSpec> frames{
      find(41, 38, 46, &drawGoldenEgg),      // v100
      find(42, 40, 52, &drawMilkChurn),      // v50, heavy
      find(43, 34, 34, &drawHorseshoe),      // v50
      find(44, 46, 44, &drawCoinPot),        // v100
      find(45, 46, 36, &drawPotato),         // v50
      find(46, 72, 52, &drawAnvil),          // v50, very heavy
      find(47, 70, 56, &drawTreasureChest),  // v300, heavy
  };
  const GoldLook loam{{0.98, 0.76, 0.2}, {0.4, 0.27, 0.18}, 0.2};
  for (FrameSpec& f : bigGold(111, [&](int c, int w, int h) { return nugget(c, w, h, loam); }))
    frames.push_back(f);
  return frames;
}

std::vector<FrameSpec> iceFinds() {
  std::vector<FrameSpec> frames{
      find(61, 30, 30, &drawIceCube),         // v20
      find(62, 44, 48, &drawCrystalCluster),  // v100
      find(63, 52, 36, &drawFrozenFish),      // v100
      find(64, 40, 34, &drawPearlClam),       // v100
      find(65, 30, 30, &drawSnowball),        // v20
      find(66, 46, 46, &drawFrostStar),       // v80
      find(67, 64, 56, &drawIceBlock),        // v50, heavy
      find(68, 32, 42, &drawCrystalShard),    // v100
      find(69, 60, 40, &drawTusk),            // v150
  };
  for (FrameSpec& f : bigGold(121, &icedGold)) frames.push_back(f);
  return frames;
}

std::vector<FrameSpec> templeFinds() {
  std::vector<FrameSpec> frames{
      find(81, 44, 40, &drawScarab),       // v100
      find(82, 38, 50, &drawUrn),          // v50
      find(83, 54, 46, &drawCarvedBlock),  // v20, heavy
      find(84, 30, 44, &drawAnkh),         // v200
      find(85, 40, 46, &drawTablet),       // v50
      find(86, 48, 56, &drawGoldMask),     // v100
      find(87, 50, 64, &drawInlaidVase),   // v150, heavy
  };
  const GoldLook sand{{0.98, 0.78, 0.24}, {0.86, 0.7, 0.46}, 0.16};
  for (FrameSpec& f : bigGold(131, [&](int c, int w, int h) { return nugget(c, w, h, sand); }))
    frames.push_back(f);
  return frames;
}

}  // namespace

SheetSpec mapGoodsSheet(int map) {
  SheetSpec sheet{"map_goods_" + std::to_string(map), {}};
  switch (map) {
    case 0:
      sheet.frames = outbackFinds();
      break;
    case 1:
      sheet.frames = farmFinds();
      break;
    case 2:
      sheet.frames = iceFinds();
      break;
    default:
      sheet.frames = templeFinds();
      break;
  }
  addAnimalFrames(sheet.frames, map);
  return sheet;
}

}  // namespace assetgen::game

// The valuables table gives the figures; the pictures in the frame cache decide which items a
// player of this map has seen and how alike they look.
#include "game/sim/ItemLooks.h"

#include <array>
#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/items/ItemKind.h"
#include "game/items/ValuableTable.h"

namespace {

// Upper bounds of the picture areas (square points) of the classes below the largest.
constexpr std::array<float, 3> kClassAreas = {1200.0f, 2500.0f, 5000.0f};
// A stone caught by the turning vehicle becomes code + this + 10 x map.
constexpr int kStoneToTreasureOffset = 98;
constexpr int kTreasureCodesPerMap = 10;

// Each map has its own valuables (21 to 27 on map 0, from 41, 61 and 81 on the others) and
// treasures (101 to 104 on map 0, ten more per map); the rest appears on every map.
constexpr int kFirstOwnCode = 21, kOwnCodesPerMap = 20;
constexpr int kFirstTreasureCode = 101, kTreasuresPerMap = 4;
constexpr int kFirstSharedCode = 141;

bool seenOnMap(int code, int map) {
  if (code < kFirstOwnCode || code >= kFirstSharedCode) return true;
  const int own = kFirstOwnCode + kOwnCodesPerMap * map;
  const int treasure = kFirstTreasureCode + kTreasureCodesPerMap * map;
  return (code >= own && code < own + kOwnCodesPerMap && code < kFirstTreasureCode) ||
         (code >= treasure && code < treasure + kTreasuresPerMap);
}

const ov::SpriteFrame* pictureOf(int code) {
  return ov::SpriteFrameCache::getInstance()->getSpriteFrameByName("goods_" + std::to_string(code) +
                                                                   ".png");
}

}  // namespace

int ItemLooks::sizeClass(const ov::Size& picture) {
  const float area = picture.width * picture.height;
  int level = 0;
  while (level < static_cast<int>(kClassAreas.size()) &&
         area >= kClassAreas[static_cast<std::size_t>(level)])
    ++level;
  return level;
}

ItemLooks ItemLooks::learn(int map, bool stonesTurn) {
  ItemLooks looks;
  for (int code = 0; code < kValuableCodeCount; ++code) {
    ValuableRow row = valuableRow(code);
    if (row == kNotAValuable || !seenOnMap(code, map)) continue;
    const ov::SpriteFrame* picture = pictureOf(code);
    if (picture == nullptr) continue;
    if (row.kind == ITEM_STONE && stonesTurn) {
      const ValuableRow turned =
          valuableRow(code + kStoneToTreasureOffset + kTreasureCodesPerMap * map);
      if (turned != kNotAValuable) row = {turned.value, turned.weight, row.kind};
    }
    looks.add(row.kind, sizeClass(picture->getOriginalSize()), static_cast<float>(row.value),
              static_cast<float>(row.weight));
  }
  return looks;
}

void ItemLooks::add(int kind, int sizeClass, float value, float weight) {
  for (Sum* sum : {&byClass_[{kind, sizeClass}], &byKind_[kind]}) {
    sum->value += value;
    sum->weight += weight;
    ++sum->count;
  }
}

ItemLooks::Guess ItemLooks::guess(int kind, const ov::Size& picture) const {
  auto average = [](const Sum& sum) {
    return Guess{sum.value / static_cast<float>(sum.count),
                 sum.weight / static_cast<float>(sum.count)};
  };
  if (const auto alike = byClass_.find({kind, sizeClass(picture)}); alike != byClass_.end())
    return average(alike->second);
  if (const auto same = byKind_.find(kind); same != byKind_.end()) return average(same->second);
  return {};
}

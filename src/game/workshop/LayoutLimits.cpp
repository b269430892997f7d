// Membership comes from the game's own item tables, so the workshop offers exactly what the
// game can draw and pay for.
#include "game/workshop/LayoutLimits.h"

#include <algorithm>
#include <array>

#include "data/LevelTargets.h"
#include "game/bars/TopBarTables.h"
#include "game/items/AnimalTypes.h"
#include "game/items/ItemKind.h"
#include "game/items/ValuableTable.h"
#include "game/levels/LevelTable.h"

namespace {

// Each map's own valuables, in the order the palette shows them.
constexpr std::array<std::array<int, 2>, kMapCount> kMapValuableRange = {{
    {21, 27},
    {41, 47},
    {61, 69},
    {81, 87},
}};
constexpr int kFirstTreasure = 101, kTreasuresPerMap = 4, kTreasureStep = 10;
constexpr std::array<int, 4> kStones = {3, 4, 5, 6};
constexpr std::array<int, 4> kDiamonds = {141, 142, 143, 144};
constexpr int kLuckyBag = 1, kExplosive = 2;
constexpr std::array<int, 2> kBaffles = {7, 8};
// The last map has no jewels of its own to find: its four unlock nothing.
constexpr int kMapsWithJewels = 3;
// Animal types 0 and 3 are only the teaching panel's pictures.
constexpr std::array<int, 2> kPictureOnlyAnimals = {0, 3};
constexpr int kAnimalTypesPerMap = 3;
// The suggested target asks for about 40 % of what lies on the field, a typical designed level.
constexpr double kSuggestedShare = 0.4;
constexpr int kTargetStep = 5;

bool isMapAnimal(int map, int type) {
  return type / kAnimalTypesPerMap == map &&
         std::find(kPictureOnlyAnimals.begin(), kPictureOnlyAnimals.end(), type) ==
             kPictureOnlyAnimals.end();
}

}  // namespace

bool LayoutLimits::isAnimal(int code) {
  return code >= kAnimalCodeBase;
}

std::vector<int> LayoutLimits::codesOfMap(int map) {
  std::vector<int> codes;
  if (map < 0 || map >= kMapCount) return codes;
  const auto row = static_cast<std::size_t>(map);
  for (int code = kMapValuableRange[row][0]; code <= kMapValuableRange[row][1]; ++code)
    codes.push_back(code);
  for (int i = 0; i < kTreasuresPerMap; ++i)
    codes.push_back(kFirstTreasure + kTreasureStep * map + i);
  codes.insert(codes.end(), kStones.begin(), kStones.end());
  codes.push_back(kLuckyBag);
  codes.insert(codes.end(), kDiamonds.begin(), kDiamonds.end());
  if (map < kMapsWithJewels)
    codes.insert(codes.end(), bijouCodesByMap[row].begin(), bijouCodesByMap[row].end());
  codes.push_back(kExplosive);
  codes.insert(codes.end(), kBaffles.begin(), kBaffles.end());
  for (int type = 0; type < kAnimalTypeCount; ++type)
    if (isMapAnimal(map, type)) codes.push_back(kAnimalCodeBase + type);
  return codes;
}

bool LayoutLimits::belongsToMap(int map, int code) {
  const std::vector<int> codes = codesOfMap(map);
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

int LayoutLimits::worthOf(int code) {
  if (isAnimal(code)) {
    const AnimalType* type = animalType(code - kAnimalCodeBase);
    return type != nullptr ? type->value : 0;
  }
  const ValuableRow row = valuableRow(code);
  return row == kNotAValuable ? 0 : row.value;
}

int LayoutLimits::largestTarget(int fieldWorth) {
  return static_cast<int>(fieldWorth / kLayoutReachFactor);
}

int LayoutLimits::suggestedTarget(int fieldWorth) {
  const int share = static_cast<int>(fieldWorth * kSuggestedShare) / kTargetStep * kTargetStep;
  return std::clamp(share, kMinLayoutTarget, kMaxLayoutTarget);
}

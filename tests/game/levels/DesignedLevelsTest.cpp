// The designed layouts (every slot but the five reference ones) keep the rules of a fair level:
// only their map's items, a count and places inside the field, no item hidden under another or
// lying across a contest's divider,
// every jewel of a map somewhere on it, and enough money on the field to reach the target.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "data/LevelTargets.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/bars/TopBarTables.h"
#include "game/items/AnimalTypes.h"
#include "game/items/ItemKind.h"
#include "game/items/ValuableTable.h"
#include "game/levels/LevelTable.h"
#include "game/report/LevelSummary.h"
#include "support/ResourceReset.h"

namespace {

constexpr std::array<int, 5> kReferenceSlots = {0, 3, 29, 74, 91};
constexpr int kMinCount = 7, kMaxCount = 24;
constexpr float kMinX = -50, kMaxX = 1068, kMinY = 22, kMaxY = 498;
constexpr float kDesignWidth = 1024;
constexpr float kWindowWidth = 1136, kWindowHeight = 640, kDesignHeight = 768;
// Two pictures may share a strip this many points deep; more and one hides the other.
constexpr float kSliver = 4;
constexpr double kReachFactor = 1.3;

struct MapCodes {
  int firstOwn, lastOwn;  // the map's own valuables
  int firstAnimal;        // its species: plain, diamond and cart types from here
};
constexpr std::array<MapCodes, kMapCount> kMapCodes = {{
    {21, 27, 0},
    {41, 47, 3},
    {61, 69, 6},
    {81, 87, 9},
}};
constexpr int kLastJewelMap = 2;

bool isReference(int slot) {
  return std::find(kReferenceSlots.begin(), kReferenceSlots.end(), slot) != kReferenceSlots.end();
}

int countOf(int slot) {
  return LevelTable::builtIn().levelItemCount[static_cast<std::size_t>(slot)];
}
int codeOf(int slot, int item) {
  return LevelTable::builtIn()
      .levelItemCode[static_cast<std::size_t>(slot)][static_cast<std::size_t>(item)];
}
ov::Vec2 placeOf(int slot, int item) {
  return LevelTable::builtIn()
      .levelItemPos[static_cast<std::size_t>(slot)][static_cast<std::size_t>(item)];
}

bool isJewelOfMap(int code, int map) {
  if (map > kLastJewelMap) return false;
  const auto& codes = bijouCodesByMap[static_cast<std::size_t>(map)];
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool belongsToMap(int code, int map) {
  const MapCodes& own = kMapCodes[static_cast<std::size_t>(map)];
  if (code >= kAnimalCodeBase) {
    const int type = code - kAnimalCodeBase;
    // The plain kangaroo and pig only show in the teaching panel.
    return type >= own.firstAnimal && type < own.firstAnimal + 3 && type != 0 && type != 3;
  }
  const int kind = valuableRow(code).kind;
  if (kind == ITEM_BIJOU) return isJewelOfMap(code, map);
  return (code >= 1 && code <= 8) || (code >= 141 && code <= 144) ||
         (code >= own.firstOwn && code <= own.lastOwn) ||
         (code >= 101 + 10 * map && code <= 104 + 10 * map);
}

std::string frameName(int code) {
  if (code >= kAnimalCodeBase)
    return std::string(kAnimalTypes[static_cast<std::size_t>(code - kAnimalCodeBase)].name) +
           "_0_0.png";
  return "goods_" + std::to_string(code) + ".png";
}

class DesignedLevelsTest : public ::testing::Test {
 protected:
  void SetUp() override { useSheetsOf(0); }
  void TearDown() override { ovtest::resetServices(); }

  // The sheets the game scene loads on `map`, so pictures have their real sizes.
  static void useSheetsOf(int map) {
    ovtest::useFreshResources({std::string(OREVAULT_TEST_RES_DIR) + "/"});
    ov::SpriteFrameCache* cache = ov::SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("comm_goods.plist"));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("map_goods_" + std::to_string(map) + ".plist"));
  }

  // The item's picture on the window, as lower left and upper right corners.
  static std::array<float, 4> boxOf(int slot, int item) {
    const ov::SpriteFrame* frame =
        ov::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName(codeOf(slot, item)));
    EXPECT_NE(frame, nullptr) << frameName(codeOf(slot, item));
    const ov::Size size = frame != nullptr ? frame->getOriginalSize() : ov::Size();
    const ov::Vec2 at = placeOf(slot, item);
    const float x = at.x * kWindowWidth / kDesignWidth, y = at.y * kWindowHeight / kDesignHeight;
    return {x - size.width / 2, y - size.height / 2, x + size.width / 2, y + size.height / 2};
  }
};

TEST_F(DesignedLevelsTest, EveryItemBelongsToItsMap) {
  for (int slot = 0; slot < kLevelSlotCount; ++slot) {
    if (isReference(slot)) continue;
    for (int item = 0; item < countOf(slot); ++item)
      EXPECT_TRUE(belongsToMap(codeOf(slot, item), slot / kLevelsPerMap))
          << "slot " << slot << " code " << codeOf(slot, item);
  }
}

TEST_F(DesignedLevelsTest, CountsAndPlacesStayInsideTheField) {
  for (int slot = 0; slot < kLevelSlotCount; ++slot) {
    if (isReference(slot)) continue;
    EXPECT_GE(countOf(slot), kMinCount) << "slot " << slot;
    EXPECT_LE(countOf(slot), kMaxCount) << "slot " << slot;
    for (int item = 0; item < countOf(slot); ++item) {
      const ov::Vec2 at = placeOf(slot, item);
      EXPECT_EQ(at.x, static_cast<float>(static_cast<int>(at.x))) << "slot " << slot;
      EXPECT_EQ(at.y, static_cast<float>(static_cast<int>(at.y))) << "slot " << slot;
      EXPECT_TRUE(at.y >= kMinY && at.y <= kMaxY) << "slot " << slot << " y " << at.y;
      // Only animals start off screen, and only just off, where they walk in from.
      const bool onScreen = at.x >= 0 && at.x <= kDesignWidth;
      const bool walksIn =
          codeOf(slot, item) >= kAnimalCodeBase && (at.x == kMinX || at.x == kMaxX);
      EXPECT_TRUE(onScreen || walksIn) << "slot " << slot << " item " << item << " x " << at.x;
    }
  }
}

TEST_F(DesignedLevelsTest, NoItemLiesOverAnotherByMoreThanASliver) {
  for (int map = 0; map < kMapCount; ++map) {
    useSheetsOf(map);
    for (int slot = map * kLevelsPerMap; slot < (map + 1) * kLevelsPerMap; ++slot) {
      if (isReference(slot)) continue;
      for (int a = 0; a < countOf(slot); ++a) {
        for (int b = a + 1; b < countOf(slot); ++b) {
          if (placeOf(slot, a).x < 0 || placeOf(slot, a).x > kDesignWidth ||
              placeOf(slot, b).x < 0 || placeOf(slot, b).x > kDesignWidth)
            continue;
          const std::array<float, 4> one = boxOf(slot, a), two = boxOf(slot, b);
          const float deepX = std::min(one[2], two[2]) - std::max(one[0], two[0]);
          const float deepY = std::min(one[3], two[3]) - std::max(one[1], two[1]);
          EXPECT_FALSE(deepX > kSliver && deepY > kSliver)
              << "slot " << slot << ": items " << a << " and " << b << " overlap";
        }
      }
    }
  }
}

TEST_F(DesignedLevelsTest, NoItemLiesAcrossTheContestDivider) {
  // A contest splits the field down the middle with the divider's picture; what lies across it
  // would belong to both players.
  ov::SpriteFrameCache* cache = ov::SpriteFrameCache::getInstance();
  ASSERT_TRUE(cache->addSpriteFramesWithFile("game_scene_pk.plist"));
  const ov::SpriteFrame* divider = cache->getSpriteFrameByName("layer_span.png");
  ASSERT_NE(divider, nullptr);
  const float left = 0.5f * (kWindowWidth - divider->getOriginalSize().width);
  const float right = 0.5f * (kWindowWidth + divider->getOriginalSize().width);
  for (int map = 0; map < kMapCount; ++map) {
    useSheetsOf(map);
    for (int slot = map * kLevelsPerMap; slot < (map + 1) * kLevelsPerMap; ++slot) {
      if (isReference(slot)) continue;
      for (int item = 0; item < countOf(slot); ++item) {
        // Animals walk across the whole field, over the divider too.
        if (codeOf(slot, item) >= kAnimalCodeBase) continue;
        const std::array<float, 4> box = boxOf(slot, item);
        EXPECT_FALSE(box[2] > left && box[0] < right)
            << "slot " << slot << ": item " << item << " (" << codeOf(slot, item)
            << ") lies across the divider";
      }
    }
  }
}

TEST_F(DesignedLevelsTest, TheFieldHoldsATargetAndAThirdAgain) {
  const LevelTable& table = LevelTable::builtIn();
  for (int slot = 0; slot < kLevelSlotCount; ++slot) {
    if (isReference(slot)) continue;
    const unsigned target = levelTargetMoney(slot / kLevelsPerMap, slot % kLevelsPerMap);
    EXPECT_GE(LevelSummary::fieldValueOf(table, slot), kReachFactor * target) << "slot " << slot;
  }
}

TEST_F(DesignedLevelsTest, EveryJewelOfAMapLiesInOneOfItsLevels) {
  for (int map = 0; map <= kLastJewelMap; ++map) {
    for (int jewel : bijouCodesByMap[static_cast<std::size_t>(map)]) {
      int found = 0;
      for (int slot = map * kLevelsPerMap; slot < (map + 1) * kLevelsPerMap; ++slot)
        for (int item = 0; item < countOf(slot); ++item) found += codeOf(slot, item) == jewel;
      EXPECT_GT(found, 0) << "map " << map << " jewel " << jewel;
    }
  }
}

}  // namespace

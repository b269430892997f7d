// The item tables name their pictures by rule ("goods_<code>.png", "<animal>_<i>_<j>.png",
// "bomb_<i>.png"), which no literal in the code spells out. A name the generated sheets lack is
// an invisible item in play, so the tables are checked against the sheets the game scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/items/AnimalTypes.h"
#include "game/items/ValuableTable.h"
#include "support/ResourceReset.h"

namespace {

// Looks up the real sheets' pictures under the names the item tables produce. Each test starts
// from fresh resources, loads the sheets of a map and asks the frame cache for the names one by
// one. Because that cache is shared and keeps what it has loaded, the loops reset the resources
// after each map or animal; otherwise a picture from an earlier sheet could hide its absence from
// a later one.
class ItemSheetsTest : public ::testing::Test {
 protected:
  void SetUp() override { ovtest::useFreshResources({std::string(OREVAULT_TEST_RES_DIR) + "/"}); }
  void TearDown() override { ovtest::resetServices(); }

  // Loads the level sheets of a map, as the game scene does.
  static void loadMap(int map) {
    // A failed ASSERT here leaves this helper but not the calling test, which goes on and reports
    // the missing pictures as well.
    ov::SpriteFrameCache* cache = ov::SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("comm_goods.plist"));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("map_goods_" + std::to_string(map) + ".plist"));
  }

  static ov::SpriteFrame* frame(const std::string& name) {
    return ov::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  }
};

TEST_F(ItemSheetsTest, EveryValuableOfAMapHasItsPictureInTheMapsSheets) {
  for (int map = 0; map < 4; ++map) {
    loadMap(map);
    // These codes are expected on all four maps; the ranges below add the map's own, so map 2 gets
    // 61..69 and 121..124.
    std::vector<int> codes = {1, 2, 3, 4, 5, 6, 7, 8, 141, 142, 143, 144};
    for (int code = 151; code <= 158; ++code) codes.push_back(code);
    const int firstOwn[] = {21, 41, 61, 81};
    const int lastOwn[] = {27, 47, 69, 87};
    for (int code = firstOwn[map]; code <= lastOwn[map]; ++code) codes.push_back(code);
    for (int code = 101 + 10 * map; code <= 104 + 10 * map; ++code) codes.push_back(code);
    for (int code : codes) {
      // Checks the list against the table first, so that a code without a row isn't mistaken for a
      // missing picture.
      ASSERT_NE(valuableRow(code), kNotAValuable) << code;
      EXPECT_NE(frame("goods_" + std::to_string(code) + ".png"), nullptr)
          << "map " << map << " code " << code;
    }
    ovtest::useFreshResources({std::string(OREVAULT_TEST_RES_DIR) + "/"});
  }
}

TEST_F(ItemSheetsTest, EveryAnimationOfEachAnimalHasAllItsFramesAtOneSize) {
  for (int type = 0; type < kAnimalTypeCount; ++type) {
    // Three animals to a map by whole division: types 6, 7 and 8 load map 2.
    loadMap(type / 3);
    const AnimalType& animal = kAnimalTypes[static_cast<std::size_t>(type)];
    ov::SpriteFrame* first = frame(std::string(animal.name) + "_0_0.png");
    ASSERT_NE(first, nullptr) << animal.name;
    for (int i = 0; i < animal.animationCount; ++i) {
      for (int j = 0; j < animal.frameCounts[static_cast<std::size_t>(i)]; ++j) {
        const std::string name =
            std::string(animal.name) + "_" + std::to_string(i) + "_" + std::to_string(j) + ".png";
        ov::SpriteFrame* shown = frame(name);
        ASSERT_NE(shown, nullptr) << name;
        // One size across all animations matters because an item's hit box comes from its picture;
        // a frame of another size would change what touches the animal as it moves.
        EXPECT_EQ(shown->getOriginalSize(), first->getOriginalSize()) << name;
      }
    }
    ovtest::useFreshResources({std::string(OREVAULT_TEST_RES_DIR) + "/"});
  }
}

TEST_F(ItemSheetsTest, TheExplosionHasTwelveFramesOfOneSize) {
  loadMap(0);
  ASSERT_TRUE(
      ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game_scene_comm.plist"));
  ov::SpriteFrame* first = frame("bomb_0.png");
  ASSERT_NE(first, nullptr);
  for (int i = 1; i < 12; ++i) {
    ov::SpriteFrame* shown = frame("bomb_" + std::to_string(i) + ".png");
    // A blast's reach is a share of the picture's size, so the frames must agree in size as well
    // as exist.
    ASSERT_NE(shown, nullptr) << i;
    EXPECT_EQ(shown->getOriginalSize(), first->getOriginalSize()) << i;
  }
}

}  // namespace

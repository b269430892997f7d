// A level of the player's own in the real game scene: the field holds its items where it put
// them, turned animals walk the other way, the target is its own, and leaving the level leads
// back to the screen it was started from with the built-in place restored.
#include <gtest/gtest.h>

#include "game/GameMainLayer.h"
#include "game/GameScene.h"
#include "game/items/Animal.h"
#include "game/items/ValuableThing.h"
#include "game/workshop/LevelInPlay.h"
#include "game/workshop/WorkshopLevels.h"
#include "support/GameDataBuilders.h"
#include "support/ScreenFixture.h"

namespace {

class OwnLevelPlayTest : public screentest::ScreenFixture {};

TEST_F(OwnLevelPlayTest, TheFieldHoldsTheLevelAndItsEndLeadsBack) {
  GameData* data = GameData::getInstance();
  ovtest::setMapProgress({22, 22, 9, -1});
  data->chooseMap(2);
  data->chooseLevel(9);
  data->endTeaching();
  WorkshopLevel level = workshoptest::firstLevel();
  level.items.push_back({252, 1068, 300, true});
  LevelInPlay::begin(level, Screen::WorkshopEditor);
  GameScene* scene = GameScene::getInstance();
  ov::Director::getInstance()->runWithScene(scene);
  steps(1);

  const GameMainLayer* field = scene->getMainLayer();
  ASSERT_NE(field, nullptr);
  ASSERT_EQ(field->getValuables().size(), 9u);
  EXPECT_EQ(field->getValuables()[2]->index, 22);
  EXPECT_FLOAT_EQ(field->getValuables()[2]->getPositionX(), 667.0f * 1136.0f / 1024.0f);
  ASSERT_EQ(field->getAnimals().size(), 1u);
  EXPECT_EQ(field->getAnimals()[0]->getDirection(), -1);
  EXPECT_EQ(data->targetMoney.getValue(), 741u);

  scene->backToMenuScene();
  EXPECT_EQ(screens_, std::vector<Screen>{Screen::WorkshopEditor});
  EXPECT_EQ(LevelInPlay::current(), nullptr);
  EXPECT_EQ(data->currentMap.getValue(), 2u);
  EXPECT_EQ(data->currentLevel.getValue(), 9u);
}

}  // namespace

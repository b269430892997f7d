// A level of the player's own pays nothing: a win there adds no gold, opens no level, keeps no
// result and collects no jewel, and the place in the built-in levels comes back afterwards.
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "game/workshop/LevelInPlay.h"
#include "game/workshop/WorkshopLevels.h"
#include "support/DataFixture.h"
#include "support/GameDataBuilders.h"

namespace {

class OwnLevelEconomyTest : public ovtest::DataFixture {};

TEST_F(OwnLevelEconomyTest, AWinPaysNothingAndLeavesProgressAsItWas) {
  GameData* data = GameData::getInstance();
  ovtest::setMapProgress({22, 6, -1, -1});
  data->chooseMap(1);
  data->chooseLevel(4);
  const unsigned moneyBefore = data->money.getValue();

  LevelInPlay::begin(workshoptest::firstLevel());
  data->resetLevelData();
  EXPECT_EQ(data->targetMoney.getValue(), 741u);
  EXPECT_EQ(data->currentMap.getValue(), 0u);
  data->roundMoney = 5000u;
  data->collectJewel(2);
  const LevelOutcome outcome = data->settleLevel();
  EXPECT_TRUE(outcome.won);
  EXPECT_EQ(outcome.paid, 0u);
  EXPECT_FALSE(outcome.nextLevelOpen);
  data->saveData();
  LevelInPlay::end();

  EXPECT_EQ(data->money.getValue(), moneyBefore);
  EXPECT_EQ(data->mapProgress, (std::array<int, 4>{22, 6, -1, -1}));
  EXPECT_EQ(data->levelScore[0].getValue(), 0u);
  EXPECT_EQ(data->bijouCollected[0][2].getValue(), 0u);
  EXPECT_EQ(data->currentMap.getValue(), 1u);
  EXPECT_EQ(data->currentLevel.getValue(), 4u);
  restartGameData();
  EXPECT_EQ(GameData::getInstance()->currentMap.getValue(), 1u);
  EXPECT_EQ(GameData::getInstance()->currentLevel.getValue(), 4u);
}

}  // namespace

// The bars over a running level, with props in use: frames kept in the build folder
// ("level_bars.png", "level_bars_contest.png") to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "game/bars/GameBottomLayer.h"
#include "game/bars/GameTopLayer.h"
#include "game/bars/OffscreenLevelFixture.h"
#include "game/bars/PropButton.h"
#include "support/GameDataBuilders.h"

namespace {

class BarsLookTest : public barstest::OffscreenLevelFixture,
                     public ::testing::WithParamInterface<int> {};

TEST_P(BarsLookTest, RunningLevelShowsItsBarsAndCountdowns) {
  const int gameMode = GetParam();
  enterLevel(gameMode, 0);
  GameData* data = GameData::getInstance();
  data->endTeaching();
  GameScene* scene = GameScene::getInstance();
  ov::Director::getInstance()->replaceScene(scene);
  seconds(4.0f);
  ASSERT_TRUE(scene->checkIsGameStart());
  data->roundMoney = 1234;
  data->roundMoneySecond = 56;
  ovtest::setJewelsCollected(0, {0});
  data->dataChanged();
  if (GameBottomLayer* bottom = scene->getBottomLayer()) {
    if (PropButton* power = bottom->getPropButton(PROP_POWER)) power->activeHandler();
    if (PropButton* jewel = bottom->getPropButton(PROP_JEWEL)) jewel->activeHandler();
  }
  seconds(3.0f);
  const barstest::SurfacePtr shot =
      frame(gameMode == 2 ? "level_bars_contest.png" : "level_bars.png");
  ASSERT_TRUE(shot);
  // The timer has run down a little from full.
  EXPECT_LT(scene->getTopLayer()->getLevelTimer()->getPercentage(), 100.0f);
}

INSTANTIATE_TEST_SUITE_P(Modes, BarsLookTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == 2 ? "Contest" : "Single");
                         });

}  // namespace

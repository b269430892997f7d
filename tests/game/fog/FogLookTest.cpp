// A fog level as the player sees it: the banks veil the field they lie over. The frame is kept
// in the build folder ("fog_level.png") to be looked at.
#include <gtest/gtest.h>

#include "game/bars/OffscreenLevelFixture.h"
#include "game/fog/FogTables.h"
#include "game/fog/GameFogLayer.h"

namespace {

class FogLookTest : public barstest::OffscreenLevelFixture {};

TEST_F(FogLookTest, BanksBrightenTheFieldBeneathThem) {
  enterLevel(0, 0);
  GameData* data = GameData::getInstance();
  data->endTeaching();
  data->chooseLevel(6);
  GameScene* scene = GameScene::getInstance();
  ov::Director::getInstance()->replaceScene(scene);
  steps(1);
  for (int tries = 0; tries < 40 && scene->getFogLayer() == nullptr; ++tries) {
    data->chooseLevel(6);
    scene->nextLevel();
  }
  GameFogLayer* fog = scene->getFogLayer();
  ASSERT_NE(fog, nullptr);
  seconds(4.0f);  // the start panel has gone, the level runs

  const barstest::SurfacePtr veiled = frame("fog_level.png");
  fog->setVisible(false);
  const barstest::SurfacePtr clear = frame("fog_level_clear.png");
  ASSERT_TRUE(veiled && clear);
  int brighter = 0;
  for (const auto& bank : fog->getFogSprites()) {
    const ov::Vec2 centre = bank->getPosition();
    if (brightnessAt(veiled.get(), centre) > brightnessAt(clear.get(), centre)) ++brighter;
  }
  EXPECT_EQ(brighter, fog->getFogCount());
}

}  // namespace

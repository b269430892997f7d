// The two bursts drawn over a level: the sparkle over the bijou slots when the next map opens
// and the large burst of the level end. Frames kept in the build folder ("unlock_burst.png",
// "more_value_burst.png") to be looked at.
#include <gtest/gtest.h>

#include "game/bars/GameTopLayer.h"
#include "game/bars/OffscreenLevelFixture.h"
#include "game/particles/ParticleMoreValue.h"
#include "support/GameDataBuilders.h"

namespace {

class BurstLookTest : public barstest::OffscreenLevelFixture {
 protected:
  GameScene* runLevel() {
    enterLevel(0, 0);
    GameData::getInstance()->endTeaching();
    GameScene* scene = GameScene::getInstance();
    ov::Director::getInstance()->replaceScene(scene);
    seconds(4.0f);
    return scene;
  }
};

TEST_F(BurstLookTest, UnlockSparkleLightsUpTheBijouPanel) {
  GameScene* scene = runLevel();
  GameTopLayer* bar = scene->getTopLayer();
  ASSERT_NE(bar, nullptr);
  const ov::Vec2 panel = bar->getBijouPanel()->getPosition();
  const barstest::SurfacePtr before = frame("unlock_before.png");
  ovtest::setJewelsCollected(0, {0, 3, 4, 6});
  GameData::getInstance()->dataChanged();
  EXPECT_EQ(unlockShown_, 1);
  steps(12);
  const barstest::SurfacePtr sparkling = frame("unlock_burst.png");
  ASSERT_TRUE(before && sparkling);
  // Just under the panel, which lines the window's top edge, where only the sky was, the sparks
  // now shine.
  const ov::Vec2 underSlot =
      panel - ov::Vec2(0.0f, 0.5f * bar->getBijouPanel()->getContentSize().height + 6.0f);
  EXPECT_GT(brightnessAt(sparkling.get(), underSlot), brightnessAt(before.get(), underSlot));
}

TEST_F(BurstLookTest, MoreValueBurstFillsTheMiddleOfTheScreen) {
  GameScene* scene = runLevel();
  const barstest::SurfacePtr before = frame("more_value_before.png");
  ParticleMoreValue* burst = ParticleMoreValue::create();
  ASSERT_NE(burst, nullptr);
  burst->setTextureFile("star3.png");
  burst->setAutoRemoveOnFinish(true);
  scene->addChild(burst, 200);
  steps(20);
  const barstest::SurfacePtr bursting = frame("more_value_burst.png");
  ASSERT_TRUE(before && bursting);
  int brighter = 0;
  for (const ov::Vec2 offset :
       {ov::Vec2(-60, 0), ov::Vec2(60, 0), ov::Vec2(0, 60), ov::Vec2(0, -60)})
    if (brightnessAt(bursting.get(), burst->getPosition() + offset) >
        brightnessAt(before.get(), burst->getPosition() + offset))
      ++brighter;
  EXPECT_GE(brighter, 3);
}

}  // namespace

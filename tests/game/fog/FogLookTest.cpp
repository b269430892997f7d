// A fog level as the player sees it: the banks veil the field they lie over. The frame is kept
// in the build folder ("fog_level.png") to be looked at.
#include <gtest/gtest.h>

#include "game/fog/FogLevelFixture.h"
#include "game/fog/FogTables.h"

namespace {

class FogLookTest : public fogtest::FogLevelFixture {};

TEST_F(FogLookTest, BanksBrightenTheFieldBeneathThem) {
  GameFogLayer* fog = playFoggedLevel(0, 6)->getFogLayer();
  ASSERT_NE(fog, nullptr);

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

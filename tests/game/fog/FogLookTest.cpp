// A fog level of each map as the player sees it: the banks veil the field they lie over. The
// frames are kept in the build folder ("fog_level_<map>.png") to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "game/fog/FogLevelFixture.h"
#include "game/fog/FogTables.h"

namespace {

class FogLookTest : public fogtest::FogLevelFixture, public ::testing::WithParamInterface<int> {};

TEST_P(FogLookTest, BanksBrightenTheFieldBeneathThem) {
  const int map = GetParam();
  GameFogLayer* fog = playFoggedLevel(map, 6 + 3 * map)->getFogLayer();
  ASSERT_NE(fog, nullptr);

  const std::string name = "fog_level_" + std::to_string(map);
  const barstest::SurfacePtr veiled = frame(name + ".png");
  fog->setVisible(false);
  const barstest::SurfacePtr clear = frame(name + "_clear.png");
  ASSERT_TRUE(veiled && clear);
  int brighter = 0;
  for (const auto& bank : fog->getFogSprites()) {
    const ov::Vec2 centre = bank->getPosition();
    if (brightnessAt(veiled.get(), centre) > brightnessAt(clear.get(), centre)) ++brighter;
  }
  EXPECT_EQ(brighter, fog->getFogCount());
}

INSTANTIATE_TEST_SUITE_P(Maps, FogLookTest, ::testing::Range(0, 4));

}  // namespace

// A fog level of each map as the player sees it: at the heart of each bank the field beneath
// takes the fog's colour. The frames are kept in the build folder ("fog_level_<map>.png") to be
// looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "game/fog/FogLevelFixture.h"
#include "game/fog/FogTables.h"

namespace {

class FogLookTest : public fogtest::FogLevelFixture, public ::testing::WithParamInterface<int> {};

// How far a pixel's colour lies from the fog's, channel by channel.
int distance(SDL_Color pixel, const std::array<int, 3>& fog) {
  return std::abs(pixel.r - fog[0]) + std::abs(pixel.g - fog[1]) + std::abs(pixel.b - fog[2]);
}

TEST_P(FogLookTest, BanksVeilTheFieldBeneathThem) {
  const int map = GetParam();
  GameFogLayer* fog = playFoggedLevel(map, 6 + 3 * map)->getFogLayer();
  ASSERT_NE(fog, nullptr);

  const std::string name = "fog_level_" + std::to_string(map);
  const barstest::SurfacePtr veiled = frame(name + ".png");
  fog->setVisible(false);
  const barstest::SurfacePtr clear = frame(name + "_clear.png");
  ASSERT_TRUE(veiled && clear);
  // At each bank's heart the frame takes the fog's colour, whatever lay beneath.
  const std::array<int, 3> colour = fogtest::fogColour();
  for (const auto& bank : fog->getFogSprites()) {
    const ov::Vec2 centre = bank->getPosition();
    if (centre.x < 0 || centre.y < 0 || centre.x >= clear->w || centre.y >= clear->h) continue;
    const int before = distance(ovtest::pixelAt(clear.get(), centre), colour);
    const int after = distance(ovtest::pixelAt(veiled.get(), centre), colour);
    EXPECT_LE(after, std::max(12, before / 4)) << name << " at " << centre.x << "," << centre.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, FogLookTest, ::testing::Range(0, 4));

}  // namespace

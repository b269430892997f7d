// The lucky bag's bonus: 0 to 199 from the game's random source, 200 more with the luck prop.
#include <gtest/gtest.h>

#include <vector>

#include "game/items/LuckyBag.h"
#include "lib/random/GameRandom.h"

namespace {

TEST(LuckyBagTest, DrawsMapOntoZeroTo199AndTheLuckPropAdds200) {
  struct DrawCase {
    std::int32_t draw;
    bool luck;
    int bonus;
  };
  const std::vector<DrawCase> cases = {
      {0, false, 0},
      {0, true, 200},
      {10737417, false, 0},
      {10737418, false, 1},  // the first draw worth one point
      {GameRandom::kMax / 2, false, 100},
      {2147483583, false, 199},
      {2147483584, false, 199},  // would scale to 200: the top draws are held at 199
      {GameRandom::kMax, false, 199},
      {GameRandom::kMax, true, 399},
  };
  for (const DrawCase& c : cases) {
    EXPECT_EQ(LuckyBag::bonusForDraw(c.draw, c.luck), c.bonus) << c.draw << " luck " << c.luck;
  }
}

TEST(LuckyBagTest, FreshDrawsStayInRangeAndASeedReplaysThem) {
  GameRandom::seed(7);
  std::vector<int> first;
  for (int i = 0; i < 2000; ++i) {
    const int plain = LuckyBag::drawBonus(false);
    const int lucky = LuckyBag::drawBonus(true);
    EXPECT_GE(plain, 0);
    EXPECT_LE(plain, 199);
    EXPECT_GE(lucky, 200);
    EXPECT_LE(lucky, 399);
    first.push_back(plain);
  }
  GameRandom::seed(7);
  for (int expected : first) {
    EXPECT_EQ(LuckyBag::drawBonus(false), expected);
    LuckyBag::drawBonus(true);
  }
}

}  // namespace

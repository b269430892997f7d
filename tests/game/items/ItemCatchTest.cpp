// The catch test: an item's hit box is its unscaled picture, centred on its position, on whole
// points, and rectangles that only share an edge do not overlap.
#include <gtest/gtest.h>

#include <vector>

#include "ItemStage.h"
#include "engine/render/Sprite.h"
#include "game/items/ValuableThing.h"

namespace {

class ItemCatchTest : public itemtest::ItemStage {
 protected:
  // A valuable whose picture is w x h, at (x, y).
  ValuableThing* item(int w, int h, float x, float y) {
    addFrame("goods_21.png", w, h);
    ValuableThing* valuable = ValuableThing::create();
    valuable->setIndex(21);
    valuable->setPosition(x, y);
    field->addChild(valuable);
    return valuable;
  }
};

struct RectCase {
  const char* what;
  int x, y, w, h;
  bool overlaps;
};

TEST_F(ItemCatchTest, OverlapIsStrictOnEveryEdgeOfAnEvenPicture) {
  // 40 x 20 at (100, 50): the box spans x 80..120 and y 40..60.
  ValuableThing* gold = item(40, 20, 100.0f, 50.0f);
  const std::vector<RectCase> cases = {
      {"inside", 90, 45, 5, 5, true},
      {"shares the left edge", 70, 45, 10, 5, false},
      {"one point over the left edge", 70, 45, 11, 5, true},
      {"shares the right edge", 120, 45, 10, 5, false},
      {"one point over the right edge", 119, 45, 10, 5, true},
      {"shares the bottom edge", 90, 30, 5, 10, false},
      {"shares the top edge", 90, 60, 5, 10, false},
      {"one point over the top edge", 90, 59, 5, 10, true},
      {"covers it all", 0, 0, 500, 500, true},
      {"a point-sized rectangle inside still touches", 100, 50, 0, 0, true},
  };
  for (const RectCase& c : cases) {
    EXPECT_EQ(gold->checkCollision(c.x, c.y, c.w, c.h), c.overlaps) << c.what;
  }
}

TEST_F(ItemCatchTest, AnOddPictureHasItsLeftEdgeAtTheTruncatedHalf) {
  // W = 5 at x = 10: left = 10 - 5 / 2 = 8, so the box is 8..13.
  ValuableThing* small = item(5, 5, 10.0f, 10.0f);
  EXPECT_FALSE(small->checkCollision(7, 10, 1, 1));
  EXPECT_TRUE(small->checkCollision(8, 10, 1, 1));
  EXPECT_TRUE(small->checkCollision(12, 10, 1, 1));
  EXPECT_FALSE(small->checkCollision(13, 10, 1, 1));
}

TEST_F(ItemCatchTest, AFractionalPositionIsTruncatedTowardsZero) {
  // x = 10.9 with W = 4: left = truncate(8.9) = 8.
  ValuableThing* gold = item(4, 4, 10.9f, 10.0f);
  EXPECT_TRUE(gold->checkCollision(8, 10, 1, 1));
  EXPECT_FALSE(gold->checkCollision(12, 10, 1, 1));
}

TEST_F(ItemCatchTest, ScalingTheItemDoesNotChangeItsHitBox) {
  ValuableThing* gold = item(40, 20, 100.0f, 50.0f);
  gold->setScale(3.0f);
  EXPECT_FALSE(gold->checkCollision(120, 45, 10, 5));
}

TEST_F(ItemCatchTest, ARemovedItemNeverOverlaps) {
  ValuableThing* gold = item(40, 20, 100.0f, 50.0f);
  gold->removed = true;
  EXPECT_FALSE(gold->checkCollision(0, 0, 500, 500));
}

}  // namespace

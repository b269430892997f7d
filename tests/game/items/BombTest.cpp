// Explosions: how long they last, the reach of the blast, and chains of explosives going off
// together in the frame of the first blast.
#include <gtest/gtest.h>

#include <vector>

#include "ItemStage.h"
#include "engine/base/RefPtr.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "game/items/Animal.h"
#include "game/items/BlastPass.h"
#include "game/items/Bomb.h"
#include "game/items/ValuableThing.h"

namespace {

// Checks explosions singly and through `BlastPass::run`, which applies the blasts to the lists of
// valuables and animals. The helpers put each object both in its list and on the field, because a
// pass has to clear it from both. `runPass()` hands the pass a callback that adds new explosions
// to the same `bombs` list, and that is how chains arise. Time moves only through `steps()`, so a
// pass can be checked before an explosion's animation has ended.
class BombTest : public itemtest::ItemStage {
 protected:
  void SetUp() override {
    ItemStage::SetUp();
    addFrames("bomb_", 12, 100, 100);
    addFrame("goods_2.png", 20, 20);   // explosive
    addFrame("goods_21.png", 10, 10);  // gold
    // At 1 x 1 its box runs from x to x + 1, so a probe's position reads directly as the point
    // being tested.
    addFrame("goods_1.png", 1, 1);     // a one-point probe (lucky bag)
    addFrame("kangaroo_0_0.png", 30, 30);
  }

  Bomb* bomb(bool destroying, float x, float y) {
    Bomb* explosion = Bomb::create();
    explosion->setType(destroying);
    explosion->setPosition(x, y);
    bombs.emplace_back(explosion);
    field->addChild(explosion);
    return explosion;
  }

  Animal* animal(float x, float y) {
    Animal* kangaroo = Animal::create();
    kangaroo->setIndex(0);
    kangaroo->setPosition(x, y);
    animals.emplace_back(kangaroo);
    field->addChild(kangaroo, 1);
    return kangaroo;
  }

  void runPass() {
    // The callback appends to `bombs` while the pass is running, which may move the vector's
    // storage, so the pass can't rely on references or iterators into that list across the call.
    BlastPass::run(bombs, valuables, animals,
                   [this](bool destroying, float x, float y) { bomb(destroying, x, y); });
  }

  bool inList(const ValuableThing* item) const {
    for (const ov::RefPtr<ValuableThing>& entry : valuables) {
      if (entry.get() == item) return true;
    }
    return false;
  }

  std::vector<ov::RefPtr<Bomb>> bombs;
  std::vector<ov::RefPtr<Animal>> animals;
};

TEST_F(BombTest, AnExplosionAnimatesForSixTenthsOfASecondThenIsFinished) {
  Bomb* explosion = bomb(true, 500, 300);
  EXPECT_TRUE(explosion->destroying);
  EXPECT_FALSE(explosion->finished);
  // 35 frames are about 0.583 s and 37 about 0.617 s, one on either side of the 0.6 s animation;
  // the exact frame 36 is left out because summed float steps may fall just short.
  steps(35);
  EXPECT_FALSE(explosion->finished);
  steps(2);
  EXPECT_TRUE(explosion->finished);
}

TEST_F(BombTest, TheBombAnimationIsBuiltOnceAndShared) {
  Bomb* first = bomb(true, 0, 0);
  ov::Animation* cached = ov::AnimationCache::getInstance()->getAnimation("bomb");
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(cached->getFrames().size(), 12u);
  // Twelve frames at 0.05 s each.
  EXPECT_FLOAT_EQ(cached->getDuration(), 0.6f);
  bomb(false, 0, 0);
  EXPECT_EQ(ov::AnimationCache::getInstance()->getAnimation("bomb"), cached);
  EXPECT_EQ(first->getSprite()->getContentSize(), ov::Size(100, 100));
}

TEST_F(BombTest, TheBlastCoversSeventyPercentPlacedThirtyFivePercentLeftAndBelow) {
  // A 100 x 100 explosion at (500, 300) reaches x 476..546 and y 276..346.
  Bomb* explosion = bomb(true, 500, 300);
  // The blast is 70 points wide, and the 35 percent is taken of that: 24.5, or 24 in whole points,
  // so it starts at 500 - 24 = 476. It therefore reaches further right and up than left and down.
  // A probe at 475 spans 475..476 and one at 546 spans 546..547; both merely share an edge, which
  // doesn't count.
  struct ProbeCase {
    float x, y;
    bool reached;
  };
  const std::vector<ProbeCase> cases = {
      {500, 300, true},  {476, 300, true}, {475, 300, false}, {545, 300, true},
      {546, 300, false}, {500, 276, true}, {500, 275, false}, {500, 345, true},
      {500, 346, false}, {476, 276, true}, {545, 345, true},  {546, 346, false},
  };
  for (const ProbeCase& c : cases) {
    ValuableThing* probe = valuable(1, c.x, c.y);
    EXPECT_EQ(explosion->checkCollision(probe), c.reached) << c.x << ", " << c.y;
  }
}

TEST_F(BombTest, TheBlastTestCountsTheItemsWholePictureAndIgnoresRemoved) {
  Bomb* explosion = bomb(true, 500, 300);
  // A 10 x 10 gold at x = 551 spans 546..556, just outside; at 550 it spans 545..555.
  EXPECT_FALSE(explosion->checkCollision(valuable(21, 551, 300)));
  ValuableThing* touching = valuable(21, 550, 300);
  EXPECT_TRUE(explosion->checkCollision(touching));
  // Unlike an item's own overlap test, which is false once it is removed, the blast test doesn't
  // look at this flag.
  touching->removed = true;
  EXPECT_TRUE(explosion->checkCollision(touching));
}

TEST_F(BombTest, ADestroyingBlastTakesWhatItReachesOnceAndSparesTheRest) {
  bomb(true, 500, 300);
  ValuableThing* near = valuable(21, 510, 310);
  ValuableThing* far = valuable(21, 700, 300);
  Animal* kangaroo = animal(490, 290);
  runPass();
  EXPECT_FALSE(inList(near));
  EXPECT_EQ(near->getParent(), nullptr);
  EXPECT_TRUE(near->removed);
  EXPECT_TRUE(inList(far));
  EXPECT_TRUE(animals.empty());
  EXPECT_EQ(kangaroo->getParent(), nullptr);
  EXPECT_TRUE(bombs[0]->applied);

  valuable(21, 505, 305);
  runPass();
  // The far gold and the new one remain. The explosion is still listed and the new gold lies
  // within its reach, so `applied` is what spares it.
  EXPECT_EQ(valuables.size(), 2u) << "an applied blast does not strike again";
}

TEST_F(BombTest, AnExplosionPictureDestroysNothing) {
  bomb(false, 500, 300);
  valuable(21, 500, 300);
  // An explosive within reach, which would add a second bomb if this picture had any effect.
  valuable(2, 510, 300);
  runPass();
  EXPECT_EQ(valuables.size(), 2u);
  EXPECT_EQ(bombs.size(), 1u);
  EXPECT_FALSE(bombs[0]->applied);
}

TEST_F(BombTest, AChainOfExplosivesGoesOffWithinOneFrame) {
  // Each explosive sits inside the blast of the one before; the gold at the end is reached only
  // by the last explosive's blast.
  bomb(true, 100, 300);
  // The blast at 100 reaches x 76..146 and this 20-point picture spans 130..150. Each further
  // blast moves the reach on by 40, up to 196..266 from the third explosive, which takes the gold
  // at 255..265 but not the one at 325..335.
  ValuableThing* first = valuable(2, 140, 300);
  ValuableThing* second = valuable(2, 180, 300);
  ValuableThing* third = valuable(2, 220, 300);
  ValuableThing* gold = valuable(21, 260, 300);
  ValuableThing* beyond = valuable(21, 330, 300);
  runPass();
  for (const ValuableThing* gone : {first, second, third, gold}) {
    EXPECT_FALSE(inList(gone));
    EXPECT_TRUE(gone->removed);
  }
  EXPECT_TRUE(inList(beyond));
  // The first blast plus one for each explosive, appended in the order they went off.
  ASSERT_EQ(bombs.size(), 4u);
  for (const ov::RefPtr<Bomb>& explosion : bombs) {
    EXPECT_TRUE(explosion->destroying);
    EXPECT_TRUE(explosion->applied);
  }
  EXPECT_FLOAT_EQ(bombs[3]->getPositionX(), 220.0f) << "each chain blast is at its explosive";
}

TEST_F(BombTest, TwoExplosivesInEachOthersReachBothGoOff) {
  bomb(true, 100, 300);
  valuable(2, 130, 300);
  valuable(2, 160, 300);
  runPass();
  EXPECT_TRUE(valuables.empty());
  // The first blast ends at 146 and misses the second explosive, which starts at 150; the blast at
  // 130 sets it off. Each explosive adds one bomb, because a spent one has left the list before
  // the other could set it off again.
  EXPECT_EQ(bombs.size(), 3u);
}

TEST_F(BombTest, AnExplosiveSetOffByAHookIsTakenAwayByItsOwnBlast) {
  // The hook marks the explosive removed and sets off a blast where it lies; the blast test
  // does not look at the flag, so the explosive still goes off and leaves the field.
  ValuableThing* explosive = valuable(2, 300, 200);
  explosive->removed = true;
  bomb(true, 300, 200);
  runPass();
  EXPECT_FALSE(inList(explosive));
  EXPECT_EQ(explosive->getParent(), nullptr);
  // The blast set off by hand and the explosive's own, both at the same place.
  EXPECT_EQ(bombs.size(), 2u);
}

TEST_F(BombTest, FinishedBombsLeaveTheListAndTheField) {
  Bomb* old = bomb(false, 100, 100);
  // Holds the bomb after the list and the field have let go of it, so its parent can be checked.
  const ov::RefPtr<Bomb> watch(old);
  steps(40);
  ASSERT_TRUE(old->finished);
  runPass();
  EXPECT_TRUE(bombs.empty());
  EXPECT_EQ(old->getParent(), nullptr);
}

TEST_F(BombTest, ALoadInAHooksClawIsNotOnTheFieldAndSurvivesTheBlast) {
  bomb(true, 10, 10);
  ValuableThing* held = valuable(21, 0, 0);
  // The item still lies within the blast's reach, which is about -14..56 on both axes, so this
  // flag alone saves it.
  held->onMap = false;
  runPass();
  EXPECT_TRUE(inList(held));
  EXPECT_FALSE(held->removed);
}

}  // namespace

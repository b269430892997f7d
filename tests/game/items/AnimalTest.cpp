// Animals: their numbers by type, their animations, walking and turning at the window's edges,
// and carts that load diamonds and jewels and lose them when they turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemStage.h"
#include "engine/base/RefPtr.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "game/items/Animal.h"
#include "game/items/AnimalTypes.h"
#include "game/items/ValuableThing.h"

namespace {

// Drives animals by hand and checks the numbers, pictures and places that result. The fixture
// registers pictures of known sizes first, because setting an animal's type builds its animations
// from them; `animal()` then puts one on the field. From there two clocks run apart: a direct call
// to `move()` changes the position, while `steps()` advances the scene and with it the animation
// frames. The cart tests also share the stage's `valuables` list, which `loadTouchingValuables()`
// searches for something to load.
constexpr float kWindowWidth = 1136.0f;

class AnimalTest : public itemtest::ItemStage {
 protected:
  void SetUp() override {
    ItemStage::SetUp();
    for (const AnimalType& type : kAnimalTypes) {
      for (int animation = 0; animation < type.animationCount; ++animation) {
        // The prefix plus a frame number gives names such as "pig_0_1.png". The 90 x 60 size is
        // what the cart tests' load places and pick-up area are worked out from.
        addFrames(std::string(type.name) + "_" + std::to_string(animation) + "_",
                  type.frameCounts[static_cast<std::size_t>(animation)], 90, 60);
      }
    }
    addFrame("goods_141.png", 20, 20);
    addFrame("goods_152.png", 16, 16);
    addFrame("goods_155.png", 16, 16);
    addFrame("goods_21.png", 20, 20);
  }

  Animal* animal(int type, float x = 500.0f, float y = 200.0f) {
    Animal* made = Animal::create();
    made->setIndex(type);
    made->setPosition(x, y);
    field->addChild(made, 1);
    return made;
  }
};

TEST_F(AnimalTest, SetIndexTakesTheTypesNumbersAndStartsWalking) {
  struct TypeCase {
    int type;
    float speed;
    int value, weight, kind;
  };
  // Two types of each kind. Direction 1, expected of them all, is walking left.
  const std::vector<TypeCase> cases = {
      {0, 120, 10, 40, ANIMAL_PLAIN}, {1, 100, 610, 40, ANIMAL_DIAMOND},
      {2, 80, 10, 60, ANIMAL_CART},   {4, 90, 610, 40, ANIMAL_DIAMOND},
      {9, 100, 10, 40, ANIMAL_PLAIN}, {11, 80, 10, 60, ANIMAL_CART},
  };
  for (const TypeCase& c : cases) {
    Animal* made = animal(c.type);
    EXPECT_EQ(made->index, c.type);
    EXPECT_FLOAT_EQ(made->getSpeed(), c.speed) << "type " << c.type;
    EXPECT_EQ(made->value, c.value) << "type " << c.type;
    EXPECT_EQ(made->weight, c.weight) << "type " << c.type;
    EXPECT_EQ(made->kind, c.kind) << "type " << c.type;
    EXPECT_EQ(made->getAnimalState(), ANIMAL_WALK);
    EXPECT_EQ(made->getDirection(), 1);
  }
}

TEST_F(AnimalTest, AnimationsAreCachedByTypeNameWithTheirFrameCounts) {
  animal(2);
  ov::AnimationCache* cache = ov::AnimationCache::getInstance();
  const std::vector<std::pair<std::string, std::size_t>> expected = {
      {"kangaroo_car0", 8}, {"kangaroo_car1", 3}, {"kangaroo_car2", 7}};
  for (const auto& [name, frames] : expected) {
    ov::Animation* animation = cache->getAnimation(name);
    ASSERT_NE(animation, nullptr) << name;
    EXPECT_EQ(animation->getFrames().size(), frames) << name;
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.08f);
  }
  // The fixture registered the pictures of type 0 as well, so a missing "kangaroo0" shows that
  // animations are built when a type is set, not when its frames are loaded.
  EXPECT_EQ(cache->getAnimation("kangaroo0"), nullptr) << "only the type made is loaded";
}

TEST_F(AnimalTest, ASecondAnimalOfATypeReusesTheCachedAnimations) {
  animal(6);
  ov::Animation* walk = ov::AnimationCache::getInstance()->getAnimation("seal0");
  animal(6);
  // Comparing pointers rather than contents shows that the second animal neither rebuilt nor
  // replaced the cache entry.
  EXPECT_EQ(ov::AnimationCache::getInstance()->getAnimation("seal0"), walk);
}

TEST_F(AnimalTest, AskingForTheCurrentStateStartsNoSecondAnimation) {
  Animal* pig = animal(3);
  EXPECT_EQ(pig->getSprite()->getNumberOfRunningActions(), 1u);
  // The walk already started in `setIndex()`; a second action would have two animations setting
  // frames on one sprite.
  pig->setAnimalState(ANIMAL_WALK);
  EXPECT_EQ(pig->getSprite()->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(pig->getSprite()->getSpriteFrame(),
            ov::SpriteFrameCache::getInstance()->getSpriteFrameByName("pig_0_0.png"));
  steps(6);  // 0.1 s: the second walking frame
  EXPECT_EQ(pig->getSprite()->getSpriteFrame(),
            ov::SpriteFrameCache::getInstance()->getSpriteFrameByName("pig_0_1.png"));
}

TEST_F(AnimalTest, WalkingMovesAlongXAndTurnsAtEitherEdge) {
  struct WalkCase {
    const char* what;
    float startX;
    int startDirection;
    float dt;
    float endX;
    int endDirection;
    float endScaleX;
  };
  // Type 3 walks at 100 points per second.
  const std::vector<WalkCase> cases = {
      {"walks left", 500, 1, 0.05f, 495, 1, 1},
      {"passes the left edge", 3, 1, 0.05f, 0, -1, -1},
      {"starts off screen on the left", -50, 1, 0.0167f, 0, -1, -1},
      {"walks right", 500, -1, 0.05f, 505, -1, -1},
      {"passes the right edge", kWindowWidth - 2, -1, 0.05f, kWindowWidth, 1, 1},
      {"starts off screen on the right", kWindowWidth + 50, -1, 0.0167f, kWindowWidth, 1, 1},
  };
  // An overshoot is cut back to the edge: from 3, a step of 100 * 0.05 = 5 gives -2, which becomes
  // 0, and the direction and the horizontal scale flip together. An animal 50 points off screen
  // likewise lands on the edge in one short step.
  for (const WalkCase& c : cases) {
    Animal* pig = animal(3, c.startX, 200);
    if (c.startDirection == -1) {
      // The walker is made to face right by a real turn: past the left edge, even a move of no
      // time turns it. The start position must be set again afterwards, since the turn puts it on
      // the edge.
      pig->setPositionX(-1.0f);
      pig->move(0.0f);  // turns at the left edge to walk right
      pig->setPositionX(c.startX);
    }
    pig->move(c.dt);
    EXPECT_FLOAT_EQ(pig->getPositionX(), c.endX) << c.what;
    EXPECT_EQ(pig->getDirection(), c.endDirection) << c.what;
    EXPECT_FLOAT_EQ(pig->getScaleX(), c.endScaleX) << c.what;
    EXPECT_FLOAT_EQ(pig->getPositionY(), 200.0f) << c.what;
  }
}

TEST_F(AnimalTest, OnlyAWalkingAnimalThatIsStillInPlayMoves) {
  Animal* caught = animal(0, 500, 200);
  caught->removeFromParentAndCleanup(true);
  caught->setAnimalState(ANIMAL_CAUGHT);
  // Type 0 walks 120 points per second, so without the state check it would end at 380. The second
  // animal is still walking and is held back by its `removed` flag alone.
  caught->move(1.0f);
  EXPECT_FLOAT_EQ(caught->getPositionX(), 500.0f);
  Animal* gone = animal(0, 500, 200);
  gone->removed = true;
  gone->move(1.0f);
  EXPECT_FLOAT_EQ(gone->getPositionX(), 500.0f);
}

TEST_F(AnimalTest, ACartCarriesItsLoadAtItsTypesPlace) {
  struct CartCase {
    int type;
    float fx, fy;
  };
  const std::vector<CartCase> cases = {
      {2, 0.29f, 0.44f}, {5, 0.22f, 0.35f}, {8, 0.25f, 0.48f}, {11, 0.24444444f, 0.36666667f}};
  for (const CartCase& c : cases) {
    Animal* cart = animal(c.type);
    ValuableThing* diamond = valuable(141, 700, 100);
    cart->putOnCar(diamond);
    EXPECT_EQ(diamond->getParent(), cart);
    // Loading marks the diamond as removed although it is still shown, and a removed item fails
    // the catch test, so it can't be caught separately from its cart.
    EXPECT_TRUE(diamond->removed);
    EXPECT_EQ(diamond->getLocalZOrder(), -1);
    EXPECT_EQ(diamond->getTag(), CART_LOAD_TAG);
    // The place is a fraction of the 90 x 60 picture, measured from its lower left corner and
    // shifted to the cart's centre: for type 2, 0.29 * 90 - 45 = -18.9 across and 0.44 * 60 - 30 =
    // -3.6 up.
    EXPECT_FLOAT_EQ(diamond->getPositionX(), c.fx * 90 - 45) << "type " << c.type;
    EXPECT_FLOAT_EQ(diamond->getPositionY(), c.fy * 60 - 30) << "type " << c.type;
    EXPECT_TRUE(cart->isFull());
    EXPECT_EQ(cart->getItemCatched(), diamond);
  }
}

TEST_F(AnimalTest, ALoadedCartIsWorthItsLoadUntilItTurns) {
  Animal* cart = animal(2, 30, 200);
  ValuableThing* diamond = valuable(141, 700, 100);
  // Keeps the diamond alive after the cart lets it go, so its parent can still be asked for below.
  const ov::RefPtr<ValuableThing> watch(diamond);
  cart->putOnCar(diamond);
  EXPECT_EQ(cart->value, 610);
  cart->move(0.1f);  // 80 points per second: 22 from the edge
  EXPECT_EQ(cart->value, 610);
  // 22 - 80 * 0.5 = -18 passes the edge, so the cart stops at 0, turns and loses the 600 its load
  // had added.
  cart->move(0.5f);
  EXPECT_FLOAT_EQ(cart->getPositionX(), 0.0f);
  EXPECT_EQ(cart->value, 10);
  EXPECT_FALSE(cart->isFull());
  EXPECT_EQ(cart->getItemCatched(), nullptr);
  EXPECT_EQ(diamond->getParent(), nullptr) << "the load is gone for good";
  // 80 * 20 = 1600 points is more than the window's width. The second turn must not subtract the
  // lost load's worth again.
  cart->move(20.0f);  // to the right edge and turning again with nothing on board
  EXPECT_EQ(cart->value, 10);
}

TEST_F(AnimalTest, AJewelAHookDroppedIsTakenOffTheFieldsListWhenACartLoadsIt) {
  // Let go by a hook, it waits without a parent for the field to take it back.
  Animal* cart = animal(8, 500, 200);
  // Built by hand because `valuable()` would put it on the field, and this case needs an item that
  // is listed but has no parent.
  ValuableThing* dropped = ValuableThing::create();
  dropped->setIndex(155);
  dropped->setPosition(500, 200);
  dropped->backToMap = true;
  valuables.emplace_back(dropped);
  cart->loadTouchingValuables(valuables);
  EXPECT_EQ(dropped->getParent(), cart);
  EXPECT_TRUE(dropped->removed);
}

TEST_F(AnimalTest, TurningLeavesAnAnimalThatIsNoCartAlone) {
  Animal* carrier = animal(1, 10, 200);
  // 10 - 100 = -90 forces a turn; the 610 belongs to this type itself, not to a load that could
  // fall off.
  carrier->move(1.0f);
  EXPECT_EQ(carrier->value, 610);
}

TEST_F(AnimalTest, ACartLoadsTheDiamondsAndJewelsThatTouchItsMiddleHalf) {
  // A 90 x 60 cart at (500, 200) picks up over x 477..522 and y 185..215.
  Animal* cart = animal(2, 500, 200);
  ValuableThing* diamond = valuable(141, 530, 200);  // box 520..540: inside by two points
  ValuableThing* jewel = valuable(152, 480, 190);    // box 472..488
  ValuableThing* gold = valuable(21, 500, 200);      // gold is never loaded
  ValuableThing* justOut = valuable(141, 500, 235);  // box 225..245 ends past the top
  cart->loadTouchingValuables(valuables);
  EXPECT_EQ(diamond->getParent(), cart);
  EXPECT_EQ(jewel->getParent(), cart);
  EXPECT_EQ(gold->getParent(), field);
  EXPECT_EQ(justOut->getParent(), field);
  // The cart's own 10, 600 for the diamond and nothing for the jewel. Both were taken in one call,
  // so being full stops a later call, not the rest of the pass that filled the cart.
  EXPECT_EQ(cart->value, 10 + 600 + 0);
}

TEST_F(AnimalTest, AFullCartOrOneThatIsNoCartLoadsNothing) {
  Animal* cart = animal(5, 500, 200);
  cart->putOnCar(valuable(142, 900, 100));
  // Lies at the cart's very centre, so nothing but the load already on board keeps it on the
  // field.
  ValuableThing* second = valuable(143, 500, 200);
  cart->loadTouchingValuables(valuables);
  EXPECT_EQ(second->getParent(), field);

  Animal* plain = animal(3, 500, 200);
  plain->loadTouchingValuables(valuables);
  EXPECT_EQ(second->getParent(), field);
}

TEST_F(AnimalTest, ACartDoesNotTakeAJewelOutOfAHooksClaw) {
  ov::Node* claw = ov::Node::create();
  field->addChild(claw);
  Animal* cart = animal(2, 10, 10);
  ValuableThing* held = ValuableThing::create();
  held->setIndex(141);
  // This flag is what protects the item. Positions are relative to the parent, so (0, 0) in the
  // claw looks close to the cart at (10, 10), and comparing numbers alone would load it.
  held->onMap = false;
  claw->addChild(held);  // at the claw's (0, 0), which overlaps the cart's numbers
  valuables.emplace_back(held);
  cart->loadTouchingValuables(valuables);
  EXPECT_EQ(held->getParent(), claw);
  EXPECT_FALSE(held->removed);
}

TEST_F(AnimalTest, ACaughtAnimalHangsKickingAndWalksAgainWhenDroppedBack) {
  Animal* kangaroo = animal(0);
  const ov::RefPtr<Animal> listed(kangaroo);  // the play field's list keeps it
  ov::Node* claw = ov::Node::create();
  field->addChild(claw);
  // The hook takes it off the field with clean-up, which stops the walk, then catches it.
  kangaroo->removeFromParentAndCleanup(true);
  // The state must change after the clean-up, which stops running actions; the other way round,
  // the kicking animation would be stopped as soon as it began.
  kangaroo->setAnimalState(ANIMAL_CAUGHT);
  claw->addChild(kangaroo);
  steps(6);
  EXPECT_EQ(kangaroo->getSprite()->getSpriteFrame(),
            ov::SpriteFrameCache::getInstance()->getSpriteFrameByName("kangaroo_1_1.png"));
  kangaroo->move(1.0f);
  EXPECT_FLOAT_EQ(kangaroo->getPositionX(), 500.0f) << "a caught animal does not walk";

  kangaroo->removeFromParentAndCleanup(true);
  field->addChild(kangaroo, 1);
  kangaroo->setAnimalState(ANIMAL_WALK);
  steps(6);
  EXPECT_EQ(kangaroo->getSprite()->getSpriteFrame(),
            ov::SpriteFrameCache::getInstance()->getSpriteFrameByName("kangaroo_0_1.png"));
  kangaroo->move(0.5f);
  // Still facing left, it covers 120 * 0.5 = 60 points from 500; being caught cost it neither its
  // place nor its direction.
  EXPECT_FLOAT_EQ(kangaroo->getPositionX(), 440.0f);
}

TEST_F(AnimalTest, PausingStopsTheAnimalsPictureToo) {
  Animal* seal = animal(6);
  seal->pause();
  // Half a second, several frame delays long. The picture is a child sprite running its own
  // action, so pausing has to reach it too; after resuming, the second frame shows that the walk
  // went on from where it stood.
  steps(30);
  EXPECT_EQ(seal->getSprite()->getSpriteFrame(),
            ov::SpriteFrameCache::getInstance()->getSpriteFrameByName("seal_0_0.png"));
  seal->resume();
  steps(6);
  EXPECT_EQ(seal->getSprite()->getSpriteFrame(),
            ov::SpriteFrameCache::getInstance()->getSpriteFrameByName("seal_0_1.png"));
}

}  // namespace

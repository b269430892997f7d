// The vehicles: how each is put together, how its parts move over time, pausing them all, and
// which sheets a change of vehicle takes in and out of the caches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/RenderCacheFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/car/Car.h"
#include "lib/tools/WQAnimationManager.h"

namespace {

// The step run() takes when a test names none. The times the tests pass with it come to whole
// steps: 0.3 s is 18 of them and 0.35 s is 21, so a check lands on the moment it names.
constexpr float kFrame = 1.0f / 60.0f;

// The name is the full key in the frame cache, ".png" included; w and h become the size of the
// blank texture made for it.
struct FrameSize {
  std::string name;
  int w, h;
};

// Every picture a vehicle uses, with sizes that make the fractions easy to check.
const std::vector<FrameSize>& vehicleFrames() {
  // Built on the first call and then shared by the tests. It holds names and sizes but no engine
  // objects, so it can outlive the caches that are set up again for each test.
  static const std::vector<FrameSize> frames = [] {
    // Parts are placed by fractions of their parent's size, so a changed body size moves the
    // numbers the tests expect: the 132 of car4_body.png is also what makes the jewels' path 132 /
    // 22 = 6 points wide.
    std::vector<FrameSize> list = {
        {"car0_body.png", 120, 80},     {"car1_body.png", 170, 49},  {"car1_thrower.png", 40, 30},
        {"car1_gear.png", 12, 12},      {"car1_star.png", 14, 14},   {"car2_body.png", 123, 71},
        {"car2_windWheel.png", 30, 30}, {"car2_flower.png", 10, 10}, {"car3_body.png", 120, 80},
        {"car3_eye_close.png", 30, 10}, {"car3_wheel.png", 20, 20},  {"car3_light.png", 8, 8},
        {"car4_body.png", 132, 93},     {"car5_link.png", 22, 14},   {"car5_leg_0.png", 10, 30},
        {"car5_leg_1.png", 16, 16},
    };
    // Adds count names numbered from 0. The stem must bring its own last underscore: "car0_chain_"
    // with 4 gives car0_chain_0.png up to car0_chain_3.png.
    auto numbered = [&list](const std::string& stem, int count, int w, int h) {
      for (int i = 0; i < count; ++i) list.push_back({stem + std::to_string(i) + ".png", w, h});
    };
    numbered("car0_chain_", 4, 10, 30);
    numbered("car0_lamp_", 4, 12, 16);
    numbered("car1_light_", 4, 10, 10);
    numbered("car2_eye_", 2, 10, 10);
    numbered("car3_plier_", 2, 30, 20);
    numbered("car4_magic_matrix_", 9, 140, 40);
    numbered("car4_magic_light_", 9, 60, 60);
    numbered("car4_bijou_", 3, 12, 12);
    numbered("car5_body_", 6, 99, 83);
    numbered("car5_blue_shine_", 2, 10, 10);
    return list;
  }();
  return frames;
}

class CarTest : public ovtest::RenderCacheFixture {
 protected:
  // The base fixture goes first, since the scene and the frames need its services. The step of 0 s
  // gives the director one turn with the scene before there is a vehicle, so a test's clock still
  // starts at zero.
  void SetUp() override {
    RenderCacheFixture::SetUp();
    scene = ov::Scene::create();
    ov::Director::getInstance()->runWithScene(scene);
    ov::Director::getInstance()->step(0.0f);
    addVehicleFrames();
  }

  // Each name gets a frame and a texture of its own. That lets the tests tell pictures apart by
  // comparing frame pointers, as partsShowing() and Look do.
  static void addVehicleFrames() {
    for (const FrameSize& frame : vehicleFrames()) {
      ov::SpriteFrameCache::getInstance()->addSpriteFrame(
          ov::SpriteFrame::createWithTexture(ov::Texture::createEmpty(frame.w, frame.h)),
          frame.name);
    }
  }

  // A name the cache does not hold gives null, which the sheet tests rely on. A sprite without a
  // picture has a null frame too, so a misspelt name here would match an empty sprite.
  static ov::SpriteFrame* frame(const std::string& name) {
    return ov::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  }

  // A vehicle of the type on the stage, its sheet standing in the caches already.
  Car* vehicle(CarType type) {
    // The scene keeps the car alive, so the raw pointer holds until the car is taken off its
    // parent or the scene goes. The parts are built by setCarIndex(), even for type 0, which a new
    // car already reports.
    Car* car = Car::create();
    scene->addChild(car);
    car->setCarIndex(type);
    return car;
  }

  static void run(float seconds, float dt = kFrame) {
    // Rounded, not cut off: a quotient such as 31 may come out a hair below in floats, and cutting
    // would lose a whole step. A negative time gives no steps.
    const int count = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < count; ++i) ov::Director::getInstance()->step(dt);
  }

  // The cast is unchecked, so the parent's children must be sprites. The index follows the order
  // in which the parts were added.
  static ov::Sprite* part(ov::Node* parent, std::size_t i) {
    return static_cast<ov::Sprite*>(parent->getChildren().at(i));
  }

  // The parts of a parent that show the frame, in building order.
  static std::vector<ov::Sprite*> partsShowing(ov::Node* parent, const std::string& name) {
    // Matches the picture shown at this moment, so animated parts must be gathered before time
    // runs: a plier found under car3_plier_0.png shows car3_plier_1.png 0.2 s later. Tests also
    // lean on the order, taking the first find as the right plier or the left link.
    std::vector<ov::Sprite*> found;
    for (ov::Node* child : parent->getChildren()) {
      auto* sprite = static_cast<ov::Sprite*>(child);
      if (sprite->getSpriteFrame() == frame(name)) found.push_back(sprite);
    }
    return found;
  }

  ov::Scene* scene = nullptr;
};

// A new car reports type 0 though nothing has been built yet, so the index alone does not tell
// whether the parts exist. The orders -1 and 1 are what put the back sprite's parts behind the
// body's.
TEST_F(CarTest, InitMakesAnEmptyBackSpriteBehindAnEmptyBody) {
  Car* car = Car::create();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->getCarIndex(), CAR_TYPE_0);
  EXPECT_EQ(car->getBackSprite()->getLocalZOrder(), -1);
  EXPECT_EQ(car->getBodySprite()->getLocalZOrder(), 1);
  EXPECT_EQ(car->getBodySprite()->getSpriteFrame(), nullptr);
  EXPECT_EQ(car->getBodySprite()->getChildrenCount(), 0u);
}

TEST_F(CarTest, Vehicle1HangsItsThrowerOnTheBackSpriteWithTheGearAtItsPivot) {
  Car* car = vehicle(CAR_TYPE_1);
  EXPECT_EQ(car->getBodySprite()->getSpriteFrame(), frame("car1_body.png"));
  EXPECT_EQ(car->getBackSprite()->getSpriteFrame(), frame("car1_body.png"));

  ASSERT_EQ(car->getBackSprite()->getChildrenCount(), 1u);
  ov::Sprite* thrower = part(car->getBackSprite(), 0);
  EXPECT_EQ(thrower->getSpriteFrame(), frame("car1_thrower.png"));
  EXPECT_EQ(thrower->getLocalZOrder(), 1);
  EXPECT_EQ(thrower->getAnchorPoint(), ov::Vec2(0.2f, 0.1f));
  EXPECT_NEAR(thrower->getPositionX(), 107.0f, 1e-3);  // 0.62941176 x 170
  EXPECT_NEAR(thrower->getPositionY(), 35.0f, 1e-3);   // 0.71428573 x 49

  // A node turns about its anchor point. With the gear placed exactly there, at 8 and 3 in the
  // thrower's own space, the swing turns the gear but does not carry it away.
  ASSERT_EQ(thrower->getChildrenCount(), 1u);
  ov::Sprite* gear = part(thrower, 0);
  EXPECT_EQ(gear->getSpriteFrame(), frame("car1_gear.png"));
  EXPECT_NEAR(gear->getPositionX(), 8.0f, 1e-4);  // the pivot: 0.2 x 40
  EXPECT_NEAR(gear->getPositionY(), 3.0f, 1e-4);  // 0.1 x 30

  ASSERT_EQ(car->getBodySprite()->getChildrenCount(), 2u);
  ov::Sprite* star = part(car->getBodySprite(), 0);
  EXPECT_EQ(star->getSpriteFrame(), frame("car1_star.png"));
  EXPECT_EQ(star->getAnchorPoint(), ov::Vec2(0.5f, 1.0f));
  EXPECT_NEAR(star->getPositionX(), 14.0f, 1e-3);  // 0.08235294 x 170
  EXPECT_NEAR(star->getPositionY(), 25.0f, 1e-3);  // 0.51020408 x 49
  EXPECT_EQ(part(car->getBodySprite(), 1)->getSpriteFrame(), frame("car1_light_0.png"));
}

// The thrower turns evenly to -100 degrees and back, one cycle a second. At 0.3 s it is half way
// out, at 0.8 s half way through the 0.4 s return, so both read -50, and 1.3 s repeats 0.3 s.
TEST_F(CarTest, Vehicle1ThrowerSwingsBackInSixTenthsAndForwardInFourTenths) {
  Car* car = vehicle(CAR_TYPE_1);
  ov::Sprite* thrower = part(car->getBackSprite(), 0);
  ov::Sprite* star = part(car->getBodySprite(), 0);
  struct Moment {
    float at;
    float thrower;
    float star;
  };
  const std::vector<Moment> moments = {
      {0.3f, -50.0f, -15.0f}, {0.6f, -100.0f, 30.0f}, {0.8f, -50.0f, 30.0f},
      {1.0f, 0.0f, 0.0f},     {1.3f, -50.0f, -15.0f},
  };
  // Moments count from the start of the motion, so each run covers just the gap since the last
  // one: from 0.6 to 0.8 s is 12 steps. They must stand in rising order, as an earlier moment
  // would run nothing.
  float now = 0.0f;
  for (const Moment& m : moments) {
    run(m.at - now);
    now = m.at;
    // On the way out the thrower turns about 2.8 degrees a frame (100 / 36), so this tolerance
    // forgives float error but not a slip of one frame.
    EXPECT_NEAR(thrower->getRotation(), m.thrower, 0.05f) << "at " << m.at;
    EXPECT_NEAR(star->getRotation(), m.star, 0.05f) << "at " << m.at;
  }
}

TEST_F(CarTest, Vehicle3PliersSnapThenSwingOutMirroredAndBack) {
  Car* car = vehicle(CAR_TYPE_3);
  // Both pliers must be found before the first step, while they still show the open picture.
  const std::vector<ov::Sprite*> pliers = partsShowing(car->getBodySprite(), "car3_plier_0.png");
  ASSERT_EQ(pliers.size(), 2u);
  ov::Sprite* right = pliers[0];
  ov::Sprite* left = pliers[1];
  EXPECT_FLOAT_EQ(right->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(left->getScaleX(), -1.0f);
  EXPECT_EQ(right->getLocalZOrder(), -1);
  EXPECT_EQ(right->getAnchorPoint(), ov::Vec2(0.25f, 0.1f));
  EXPECT_NEAR(right->getPositionX(), 108.0f, 1e-3);  // 0.9 x 120
  EXPECT_NEAR(left->getPositionX(), 12.0f, 1e-3);    // 0.1 x 120
  EXPECT_NEAR(left->getPositionY(), 31.2f, 1e-3);    // 0.39 x 80

  // Snap (0.3 s), snap back (0.3 s), swing out (0.85 s), swing back (0.85 s), snap, snap back:
  // one cycle is 2.9 s.
  struct Moment {
    float at;
    float right;
    // Null where the moment checks the angle alone.
    const char* rightFrame;
  };
  // Half of the 0.85 s swing out has passed at 0.6 + 0.425 = 1.025 s, which gives 22.5 of the 45
  // degrees. 2.5 s lies 0.2 s into the second snap, and 4.35 s is 2.9 + 1.45, the far end of the
  // swing in the second cycle.
  const std::vector<Moment> moments = {
      {0.2f, 0.0f, "car3_plier_1.png"},
      {0.6f, 0.0f, "car3_plier_0.png"},
      {1.025f, 22.5f, nullptr},
      {1.45f, 45.0f, nullptr},
      {2.3f, 0.0f, nullptr},
      {2.5f, 0.0f, "car3_plier_1.png"},
      {4.35f, 45.0f, nullptr},
  };
  float now = 0.0f;
  for (const Moment& m : moments) {
    // With the usual frame 1.025 s would be 61.5 steps, and the check would miss its moment by
    // half a frame; here it is 41.
    run(m.at - now, 0.025f);  // every moment lies on this step
    now = m.at;
    EXPECT_NEAR(right->getRotation(), m.right, 0.1f) << "at " << m.at;
    EXPECT_NEAR(left->getRotation(), -m.right, 0.1f) << "at " << m.at;
    if (m.rightFrame != nullptr) {
      EXPECT_EQ(right->getSpriteFrame(), frame(m.rightFrame)) << "at " << m.at;
    }
  }
}

TEST_F(CarTest, Vehicle3LightsBlinkOutOfStep) {
  Car* car = vehicle(CAR_TYPE_3);
  const std::vector<ov::Sprite*> lights = partsShowing(car->getBodySprite(), "car3_light.png");
  ASSERT_EQ(lights.size(), 4u);
  EXPECT_NEAR(lights[0]->getPositionX(), 0.087f * 120, 1e-3);
  EXPECT_NEAR(lights[3]->getPositionY(), 0.693f * 80, 1e-3);
  run(0.5f);
  // The fade out must have ended for all four, or the two rests below would not be counted from
  // the same moment.
  for (ov::Sprite* light : lights) EXPECT_EQ(light->getOpacity(), 0);
  // The outer lights rest 0.25 s, the inner ones 0.5 s, before fading in again.
  run(0.35f);
  // At 0.85 s the outer lights are 0.1 s into a fade of 0.25 s: 0.4 x 255 = 102. One frame changes
  // the opacity by 17, so a tolerance of 3 still catches a frame too many. The inner lights rest
  // until 1.0 s and stay dark.
  EXPECT_NEAR(lights[0]->getOpacity(), 102, 3);
  EXPECT_EQ(lights[1]->getOpacity(), 0);
  EXPECT_EQ(lights[2]->getOpacity(), 0);
  EXPECT_NEAR(lights[3]->getOpacity(), 102, 3);
}

TEST_F(CarTest, Vehicle4JewelsHoverTwiceRoundASquareThenRest) {
  Car* car = vehicle(CAR_TYPE_4);
  // Each jewel has a picture of its own, so the first find is the one meant. at() throws when a
  // jewel is missing, which fails the test before a bad pointer is used.
  const std::vector<ov::Sprite*> jewels = {
      partsShowing(car->getBodySprite(), "car4_bijou_0.png").at(0),
      partsShowing(car->getBodySprite(), "car4_bijou_1.png").at(0),
      partsShowing(car->getBodySprite(), "car4_bijou_2.png").at(0)};
  const ov::Vec2 start = jewels[0]->getPosition();
  EXPECT_NEAR(start.x, -0.09701493f * 132, 1e-3);
  EXPECT_NEAR(start.y, 0.75268817f * 93, 1e-3);
  EXPECT_NEAR(jewels[1]->getPositionX(), 1.0820895f * 132, 1e-3);

  // d = 132 / 22 = 6 points; each side takes 0.19375 s, and the rest 0.5 s: both whole
  // numbers of these steps.
  const float dt = 0.19375f / 31;
  const float d = 6.0f;
  struct Corner {
    int sides;  // sides walked since the start
    float dx, dy;
  };
  // Right, down, left, up. Sides 5 to 8 are the second round, which ends at 1.55 s. The entry for
  // 9 sides falls at 1.74 s, inside the rest, and so expects the jewel still at its start.
  const std::vector<Corner> corners = {{1, d, 0}, {2, d, -d}, {3, 0, -d}, {4, 0, 0},
                                       {5, d, 0}, {8, 0, 0},  {9, 0, 0}};
  int walked = 0;
  for (const Corner& corner : corners) {
    run(static_cast<float>(corner.sides - walked) * 0.19375f, dt);
    walked = corner.sides;
    EXPECT_NEAR(jewels[0]->getPositionX(), start.x + corner.dx, 1e-3) << corner.sides;
    EXPECT_NEAR(jewels[0]->getPositionY(), start.y + corner.dy, 1e-3) << corner.sides;
  }
  // The rest ends 0.5 s after the eighth side (at 2.05 s); 0.19375 s later the first side is
  // walked again.
  run(0.5f, dt);
  EXPECT_NEAR(jewels[0]->getPositionX(), start.x + d, 0.01f);
  EXPECT_NEAR(jewels[0]->getPositionY(), start.y, 0.01f);
}

// Four steps make a side, so 6 steps are one and a half sides and the 10 after the pause are the
// other two and a half. Had the path begun again on resume, or run on unseen during the pause, the
// jewel would not end at its start.
TEST_F(CarTest, Vehicle4JewelsStopMidPathWhenPausedAndGoOnFromThere) {
  Car* car = vehicle(CAR_TYPE_4);
  ov::Sprite* jewel = partsShowing(car->getBodySprite(), "car4_bijou_2.png").at(0);
  const ov::Vec2 start = jewel->getPosition();
  const float dt = 0.19375f / 4;
  run(6 * dt, dt);  // half way along the second side
  const ov::Vec2 middle = jewel->getPosition();
  EXPECT_NEAR(middle.x, start.x + 6.0f, 1e-3);
  EXPECT_NEAR(middle.y, start.y - 3.0f, 1e-3);
  car->pause();
  run(1.0f, dt);
  EXPECT_NEAR(jewel->getPositionX(), middle.x, 1e-4);
  EXPECT_NEAR(jewel->getPositionY(), middle.y, 1e-4);
  car->resume();
  run(10 * dt, dt);  // the rest of the square
  EXPECT_NEAR(jewel->getPositionX(), start.x, 1e-3);
  EXPECT_NEAR(jewel->getPositionY(), start.y, 1e-3);
}

TEST_F(CarTest, Vehicle5BodyWalksAndItsTwoSidesStepHalfACycleApart) {
  Car* car = vehicle(CAR_TYPE_5);
  ov::Sprite* body = car->getBodySprite();
  EXPECT_EQ(body->getSpriteFrame(), frame("car5_body_0.png"));
  const std::vector<ov::Sprite*> links = partsShowing(body, "car5_link.png");
  ASSERT_EQ(links.size(), 2u);
  ov::Sprite* left = links[0];
  ov::Sprite* right = links[1];
  EXPECT_EQ(left->getLocalZOrder(), -2);
  EXPECT_FLOAT_EQ(right->getScaleX(), -1.0f);
  EXPECT_EQ(left->getAnchorPoint(), ov::Vec2(1.0f, 0.0f));
  ASSERT_EQ(left->getChildrenCount(), 1u);
  // A leg is a child of its link, so its rotation is read relative to the link and does not
  // include the link's own turn.
  ov::Sprite* leftLeg = part(left, 0);
  ov::Sprite* rightLeg = part(right, 0);
  EXPECT_EQ(leftLeg->getSpriteFrame(), frame("car5_leg_0.png"));
  EXPECT_NEAR(leftLeg->getPositionX(), 9.0f, 1e-3);   // 0.40909091 x 22
  EXPECT_NEAR(leftLeg->getPositionY(), 10.0f, 1e-3);  // 0.71428573 x 14
  EXPECT_EQ(partsShowing(body, "car5_blue_shine_0.png").size(), 4u);
  EXPECT_EQ(partsShowing(body, "car5_leg_1.png").size(), 2u);

  // Sample the motion every 0.05 s for two cycles (3.2 s): the right side repeats what the
  // left side does 0.8 s later, mirrored, and each side repeats itself every 1.6 s.
  const float dt = 0.05f;
  std::vector<float> leftLink, rightLink, leftLegTurn, rightLegTurn;
  // Each pass samples before it steps, so entry i belongs to i x 0.05 s: 18 is 0.9 s, 16 entries
  // are half a cycle and 32 a whole one. Entries 0 to 64 make 65, which is why the loops below may
  // reach index 64.
  for (int i = 0; i <= 64; ++i) {
    leftLink.push_back(left->getRotation());
    rightLink.push_back(right->getRotation());
    leftLegTurn.push_back(leftLeg->getRotation());
    rightLegTurn.push_back(rightLeg->getRotation());
    run(dt, dt);
  }
  EXPECT_NEAR(leftLink[18], 30.0f, 0.01f);   // raised at 0.9 s
  EXPECT_NEAR(rightLink[2], -30.0f, 0.01f);  // raised at 0.1 s
  for (int i = 0; i + 16 <= 64; ++i) {
    // The link's angle changes sign because its mirroring does not turn its own rotation round.
    // The leg inherits the mirroring from the link, so its angle is the same on both sides.
    EXPECT_NEAR(rightLink[i], -leftLink[i + 16], 0.01f) << i;
    EXPECT_NEAR(rightLegTurn[i], leftLegTurn[i + 16], 0.01f) << i;
  }
  for (int i = 0; i + 32 <= 64; ++i) EXPECT_NEAR(leftLink[i], leftLink[i + 32], 0.01f) << i;
  EXPECT_NEAR(leftLegTurn[18 + 6], 40.0f, 0.01f);  // the leg lifts 0.3 s after its link

  // The body's six frames take 0.26666668 s each.
  Car* fresh = vehicle(CAR_TYPE_5);
  run(0.3f);
  EXPECT_EQ(fresh->getBodySprite()->getSpriteFrame(), frame("car5_body_1.png"));
}

// What a part shows at one moment.
struct Look {
  float x, y, rotation;
  int opacity;
  const ov::SpriteFrame* shown;
  // Floats are compared exactly on purpose: a paused part must not have moved at all. Pictures are
  // compared by pointer.
  bool operator==(const Look&) const = default;
};

// Goes down to grandchildren, which takes in the gear on the thrower and the legs on their links.
// The order is fixed, body before back sprite, so two lists of one car can be compared entry by
// entry.
std::vector<Look> looks(const Car* car) {
  std::vector<Look> all;
  auto add = [&all](const ov::Node* node) {
    const auto* sprite = static_cast<const ov::Sprite*>(node);
    all.push_back({node->getPositionX(), node->getPositionY(), node->getRotation(),
                   node->getOpacity(), sprite->getSpriteFrame()});
  };
  for (const ov::Node* root : {static_cast<const ov::Node*>(car->getBodySprite()),
                               static_cast<const ov::Node*>(car->getBackSprite())}) {
    add(root);
    for (const ov::Node* child : root->getChildren()) {
      add(child);
      for (const ov::Node* grandChild : child->getChildren()) add(grandChild);
    }
  }
  return all;
}

TEST_F(CarTest, PausingStopsEveryPartOfEveryVehicle) {
  for (int type = 0; type < kCarTypeCount; ++type) {
    Car* car = vehicle(static_cast<CarType>(type));
    // Running first catches the parts in mid-motion, so a pause that put them back to their start
    // would show up as well.
    run(0.35f);
    car->pause();
    const std::vector<Look> paused = looks(car);
    run(1.3f);
    EXPECT_TRUE(looks(car) == paused) << "vehicle " << type;
    car->resume();
    // The look is compared 0.4 s of motion later, which is no whole cycle of the 1 s, 2.9 s or 1.6
    // s motions tested above; after a full cycle a moving part would look as if it had stood
    // still.
    run(0.4f);
    EXPECT_FALSE(looks(car) == paused) << "vehicle " << type << " moves again";
    // Taken away so that the next type is stepped alone. The pointer must not be used after this.
    car->removeFromParent();
  }
}

// setCarIndex() adds parts to those already there, even when the type stays the same: 2 and 2 make
// 4. Clearing the old parts inside it would change this count.
TEST_F(CarTest, ResettingAgainAddsASecondSetOfParts) {
  Car* car = vehicle(CAR_TYPE_0);
  EXPECT_EQ(car->getBodySprite()->getChildrenCount(), 2u);
  car->setCarIndex(CAR_TYPE_0);
  EXPECT_EQ(car->getBodySprite()->getChildrenCount(), 4u);
}

// Adds real sheets for types 2 and 4 to the frames CarTest puts in the cache, which still serve
// the parts these sheets leave out. The sizes differ from vehicleFrames(), so a body's size tells
// which source its picture came from.
class CarSheetTest : public CarTest {
 protected:
  void SetUp() override {
    CarTest::SetUp();
    writeSheet("car_2", {{"car2_body.png", "{{0,0},{30,20}}", "{0,0}", false, "{30,20}"},
                         {"car2_flower.png", "{{30,0},{8,8}}", "{0,0}", false, "{8,8}"}});
    writeSheet("car_4", {{"car4_body.png", "{{0,0},{44,31}}", "{0,0}", false, "{44,31}"}});
  }
};

TEST_F(CarSheetTest, KeepingTheTypeLeavesTheCachesAlone) {
  ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
  ASSERT_TRUE(frames->addSpriteFramesWithFile("car_2.plist"));
  Car* car = Car::create();
  scene->addChild(car);
  car->setCarIndex(CAR_TYPE_2);
  // Kept to compare after the second call. The key alone proves little, since it would be there
  // again after a release and reload.
  ov::Texture* texture = ov::TextureCache::getInstance()->getTextureForKey("car_2.png");
  ASSERT_NE(texture, nullptr);
  car->setCarIndex(CAR_TYPE_2);
  EXPECT_TRUE(frames->isSpriteFramesFileLoaded("car_2.plist"));
  EXPECT_FALSE(frames->isSpriteFramesFileLoaded("car_4.plist"));
  EXPECT_EQ(ov::TextureCache::getInstance()->getTextureForKey("car_2.png"), texture);
  EXPECT_EQ(car->getBodySprite()->getSpriteFrame(), frame("car2_body.png"));
}

// The car goes from type 0 to 2 and then to 4, and the second change is the one checked. Frames
// and textures sit in separate caches, so the old sheet's frames, its loaded mark and its texture
// are each looked up.
TEST_F(CarSheetTest, SwitchingTypeGivesBackTheOldSheetAndLoadsTheNewOne) {
  ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
  ASSERT_TRUE(frames->addSpriteFramesWithFile("car_2.plist"));
  Car* car = Car::create();
  scene->addChild(car);
  car->setCarIndex(CAR_TYPE_2);
  car->setCarIndex(CAR_TYPE_4);
  EXPECT_EQ(car->getCarIndex(), CAR_TYPE_4);
  EXPECT_FALSE(frames->isSpriteFramesFileLoaded("car_2.plist"));
  EXPECT_EQ(frames->getSpriteFrameByName("car2_flower.png"), nullptr);
  EXPECT_EQ(ov::TextureCache::getInstance()->getTextureForKey("car_2.png"), nullptr);
  EXPECT_TRUE(frames->isSpriteFramesFileLoaded("car_4.plist"));
  EXPECT_EQ(car->getBodySprite()->getSpriteFrame(), frame("car4_body.png"));
  // 44 x 31 is the sheet's size; the blank frame of the same name was 132 x 93, so the picture
  // came from the file just loaded.
  EXPECT_EQ(car->getBodySprite()->getContentSize(), ov::Size(44, 31));
}

}  // namespace

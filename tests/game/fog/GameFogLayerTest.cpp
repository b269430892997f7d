// The fog: how many banks and which drifts the seeded random source gives, taps that blow the
// fog away only with the blowing vehicles, and pause and restart.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "game/bars/LevelBarsFixture.h"
#include "game/fog/GameFogLayer.h"

namespace {

constexpr float kW = 1136.0f;
constexpr float kH = 640.0f;

// The rules' reading of the random source: a tenth of the range, truncated.
int drawTenths() {
  // The factor is 2^-31 in single precision, so a raw value of 2^30 becomes 0.5, then 5 after the
  // multiplication by ten and the truncation.
  return static_cast<int>(static_cast<float>(GameRandom::rand()) * 4.656613e-10f * 10.0f);
}

// The drifts stand in bank order, so they can be compared directly with what drifts() returns.
struct ExpectedFog {
  int count = 0;
  std::vector<int> drifts;
};

// What a fog made now from the seed must look like.
ExpectedFog expectedFogFor(std::uint32_t seed) {
  // This leaves the random source advanced, so a fog meant to match must be made after seeding
  // again with the same number, as makeFog does.
  GameRandom::seed(seed);
  ExpectedFog fog;
  // The count is drawn before any drift, and the order matters because each draw moves the source
  // on. A draw of 7 gives 7 % 3 + 5 = 6 banks.
  fog.count = drawTenths() % 3 + 5;
  // Ten tenths do not share out evenly over four drifts: draws 0, 4 and 8 give drift 0, while only
  // 2 and 6 give drift 2.
  for (int i = 0; i < fog.count; ++i) fog.drifts.push_back(drawTenths() % 4);
  return fog;
}

// Which drift a bank follows, read from how it changed over 5.5 s from its start.
int observedDrift(const ov::Sprite* fog, ov::Vec2 start, float startScale) {
  const ov::Vec2 moved = fog->getPosition() - start;
  // Scale is tested before movement, so a bank that shrinks or grows is never sorted by where it
  // went.
  if (fog->getScale() < startScale - 0.01f) return 2;
  if (fog->getScale() > startScale + 0.01f) return 3;
  // Drift 0 goes an eighth of the window's width in 13 s, so after 5.5 s it stands 142 x 5.5 / 13,
  // about 60.1 points, to the right.
  if (std::abs(moved.x - 0.125f * kW * 5.5f / 13.0f) < 0.5f && std::abs(moved.y) < 0.01f) return 0;
  // Drift 1 rises an eighth of the height in 15 s: 80 x 5.5 / 15 is about 29.3 points.
  if (std::abs(moved.y - 0.125f * kH * 5.5f / 15.0f) < 0.5f) return 1;
  // No expected list holds -1, so a motion that fits no drift fails the comparison.
  return -1;
}

class GameFogLayerTest : public barstest::LevelBarsFixture {
 protected:
  GameFogLayer* makeFog(std::uint32_t seed) {
    ov::Scene* scene = enterLevel();
    // Seeded only after the level has been entered, so that draws made on the way in cannot shift
    // those of the fog.
    GameRandom::seed(seed);
    GameFogLayer* fog = GameFogLayer::create();
    // An ASSERT cannot be used in a function that returns a value, so a null layer is passed on
    // and each caller asserts on it.
    EXPECT_NE(fog, nullptr);
    if (fog != nullptr) scene->addChild(fog, 1);
    return fog;
  }

  // Plays 5.5 s of the level, so it must be called on a fog that has just been made or restarted;
  // at that point both moving drifts are still on their way out.
  static std::vector<int> drifts(const GameFogLayer* layer) {
    std::vector<ov::Vec2> starts;
    std::vector<float> scales;
    for (const auto& fog : layer->getFogSprites()) {
      starts.push_back(fog->getPosition());
      scales.push_back(fog->getScale());
    }
    seconds(5.5f);
    std::vector<int> seen;
    for (std::size_t i = 0; i < layer->getFogSprites().size(); ++i)
      seen.push_back(observedDrift(layer->getFogSprites()[i].get(), starts[i], scales[i]));
    return seen;
  }

  // Leaves the banks still, so that any later movement comes from the taps alone.
  static void stopDrifting(const GameFogLayer* layer) {
    for (const auto& fog : layer->getFogSprites()) fog->stopAllActions();
  }
};

TEST_F(GameFogLayerTest, SeedFixesTheNumberOfBanksAndEachBanksDrift) {
  std::set<int> countsSeen;
  std::set<int> driftsSeen;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    const ExpectedFog expected = expectedFogFor(seed);
    GameFogLayer* layer = makeFog(seed);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getFogCount(), expected.count) << seed;
    ASSERT_EQ(layer->getFogSprites().size(), static_cast<std::size_t>(expected.count));
    EXPECT_EQ(drifts(layer), expected.drifts) << seed;
    countsSeen.insert(expected.count);
    driftsSeen.insert(expected.drifts.begin(), expected.drifts.end());
    layer->removeFromParent();
  }
  // Guards the choice of seeds: if the twelve missed a count or a drift, the loop above would pass
  // without having tried it.
  EXPECT_EQ(countsSeen, (std::set<int>{5, 6, 7}));
  EXPECT_EQ(driftsSeen, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(GameFogLayerTest, BanksStartAtTheirTablePlacesAndScales) {
  GameFogLayer* layer = makeFog(7);
  ASSERT_NE(layer, nullptr);
  // Seven places cover the largest count, 2 + 5. The first one lands at 200 / 1024 x 1136 =
  // 221.875 across and 450 / 768 x 640 = 375 up.
  const ov::Vec2 places[] = {{200, 450}, {472, 300}, {825, 450}, {735, 100},
                             {125, 240}, {425, 70},  {250, 102}};
  const float scales[] = {1.5f, 2.5f, 1.0f, 1.75f, 1.5f, 1.25f, 2.5f};
  for (std::size_t i = 0; i < layer->getFogSprites().size(); ++i) {
    const ov::Sprite* fog = layer->getFogSprites()[i].get();
    // The table was laid out on 1024 x 768; the window is 1136 x 640.
    EXPECT_NEAR(fog->getPositionX(), places[i].x / 1024.0f * kW, 0.01f) << i;
    EXPECT_NEAR(fog->getPositionY(), places[i].y / 768.0f * kH, 0.01f) << i;
    EXPECT_EQ(fog->getScale(), scales[i]) << i;
    EXPECT_TRUE(shows(fog, "fog.png"));
  }
}

TEST_F(GameFogLayerTest, DriftGoesOutHoldsTwoSecondsAndComesBack) {
  GameFogLayer* layer = makeFog(3);
  ASSERT_NE(layer, nullptr);
  ov::Sprite* fog = layer->getFogSprites()[0].get();
  // The bank's own random drift would add to the one under test.
  fog->stopAllActions();
  const ov::Vec2 start = fog->getPosition();
  fog->runAction(layer->setAction(0));
  seconds(13.0f);
  // 142 is an eighth of the window's width. The three checks fall at the end of the way out, of
  // the hold and of the way back.
  EXPECT_NEAR(fog->getPositionX(), start.x + 142.0f, 0.01f);
  seconds(2.0f);
  EXPECT_NEAR(fog->getPositionX(), start.x + 142.0f, 0.01f);
  seconds(13.0f);
  EXPECT_NEAR(fog->getPositionX(), start.x, 0.01f);
  // Drifts run from 0 to 3; the first number past them gives no action.
  EXPECT_EQ(layer->setAction(4), nullptr);
}

class FogBlowTest : public GameFogLayerTest, public ::testing::WithParamInterface<int> {};

TEST_P(FogBlowTest, EveryTapOfABlowingVehiclePushesTheFogAwayAndStillReachesTheField) {
  const int vehicle = GetParam();
  const bool blows = vehicle == 2 || vehicle == 4 || vehicle == 5;
  GameData::getInstance()->equiptWeaponByIndex(vehicle);
  GameFogLayer* layer = makeFog(11);
  ASSERT_NE(layer, nullptr);
  stopDrifting(layer);
  int fieldTaps = 0;
  // Stands in for the play field: it counts the taps that get past the fog, which must be both of
  // them whether or not the vehicle blows.
  auto* field = ov::EventListenerTouchAllAtOnce::create();
  field->onTouchesBegan = [&](const std::vector<ov::Touch*>&, ov::Event*) { ++fieldTaps; };
  ov::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      field, runningScene());
  const ov::Vec2 start = layer->getFogSprites()[0]->getPosition();

  tap({600.0f, 300.0f});
  tap({200.0f, 100.0f});
  seconds(1.0f);
  EXPECT_EQ(fieldTaps, 2);
  // Two stacked pushes, each a window to the lower left over 12 s.
  const ov::Vec2 moved = layer->getFogSprites()[0]->getPosition() - start;
  // Both taps come before the second is played, so their pushes overlap: 2 / 12 of the window is
  // about 189.3 points left and 106.7 down.
  const float expected = blows ? -2.0f / 12.0f : 0.0f;
  EXPECT_NEAR(moved.x, expected * kW, 0.05f);
  EXPECT_NEAR(moved.y, expected * kH, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(EveryVehicle, FogBlowTest, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Vehicle" + std::to_string(info.param);
                         });

// Pauses must not be counted: one resume has to undo any number of them.
TEST_F(GameFogLayerTest, PausingTwiceThenResumingOnceLeavesTheFogRunning) {
  GameFogLayer* layer = makeFog(5);
  ASSERT_NE(layer, nullptr);
  const ov::Sprite* fog = layer->getFogSprites()[0].get();
  layer->pause();
  layer->pause();
  const ov::Vec2 held = fog->getPosition();
  const float heldScale = fog->getScale();
  seconds(3.0f);
  EXPECT_EQ(fog->getPosition(), held);
  EXPECT_EQ(fog->getScale(), heldScale);
  layer->resume();
  EXPECT_FALSE(layer->isFogPaused());
  seconds(1.0f);
  // Either change will do, because the seed decides whether this bank moves or scales.
  EXPECT_TRUE(fog->getPosition() != held || fog->getScale() != heldScale);
}

TEST_F(GameFogLayerTest, RestartKeepsTheCountAndDrawsTheDriftsAgain) {
  GameFogLayer* layer = makeFog(9);
  ASSERT_NE(layer, nullptr);
  const int count = layer->getFogCount();
  // Kept only to compare addresses after the restart; it is not read through again.
  const ov::Sprite* oldFirst = layer->getFogSprites()[0].get();
  // Lets the banks leave their places, so that finding the first one back at its table place means
  // something.
  seconds(4.0f);

  const std::uint32_t restartSeed = 77;
  GameRandom::seed(restartSeed);
  std::vector<int> expected;
  // No count is drawn first here. A restart that drew the count again would shift every drift by
  // one draw.
  for (int i = 0; i < count; ++i) expected.push_back(drawTenths() % 4);
  GameRandom::seed(restartSeed);
  layer->restart();

  EXPECT_EQ(layer->getFogCount(), count);
  ASSERT_EQ(layer->getFogSprites().size(), static_cast<std::size_t>(count));
  // The old banks must have left the layer, not merely the list.
  EXPECT_EQ(layer->getChildrenCount(), static_cast<std::size_t>(count));
  EXPECT_NE(layer->getFogSprites()[0].get(), oldFirst);
  EXPECT_NEAR(layer->getFogSprites()[0]->getPositionX(), 200.0f / 1024.0f * kW, 0.01f);
  EXPECT_EQ(drifts(layer), expected);
}

TEST_F(GameFogLayerTest, RestartWhilePausedKeepsTheNewFogHeldUntilResumed) {
  GameFogLayer* layer = makeFog(9);
  ASSERT_NE(layer, nullptr);
  layer->pause();
  // The new banks get fresh actions, which must start out held because the layer is still paused.
  layer->restart();
  const ov::Sprite* fog = layer->getFogSprites()[0].get();
  const ov::Vec2 start = fog->getPosition();
  const float startScale = fog->getScale();
  seconds(2.0f);
  EXPECT_EQ(fog->getPosition(), start);
  EXPECT_EQ(fog->getScale(), startScale);
  layer->resume();
  seconds(1.0f);
  EXPECT_TRUE(fog->getPosition() != start || fog->getScale() != startScale);
}

}  // namespace

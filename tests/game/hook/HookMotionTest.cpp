// The numbers of the hook's motion: speeds by load and power at a 640-high window, the swing's
// triangle wave with its held turning points, and where the claw hangs.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "game/hook/HookMotion.h"
#include "support/CaseNames.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kHeight = 640.0f;
constexpr float kRest = kHeight / 15.0f;

struct SpeedCase {
  float powerRate;
  float weight;
  float pointsPerSecond;
};

void PrintTo(const SpeedCase& c, std::ostream* out) {
  *out << "power " << c.powerRate << " weight " << c.weight;
}

class HookSpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(HookSpeedTest, OneSecondOfFramesCoversTheSpeedOutAndBack) {
  const SpeedCase c = GetParam();
  float out = kRest;
  float back = 600.0f;
  for (int frame = 0; frame < 60; ++frame) {
    out = HookMotion::ropeLength(out, c.weight, c.powerRate, kHeight, kFrame, true);
    back = HookMotion::ropeLength(back, c.weight, c.powerRate, kHeight, kFrame, false);
  }
  // Each frame's length is narrowed to single precision, so sixty of them drift by a few ulps.
  EXPECT_NEAR(out - kRest, c.pointsPerSecond, 5e-3);
  EXPECT_NEAR(600.0f - back, c.pointsPerSecond, 5e-3);
}

INSTANTIATE_TEST_SUITE_P(
    ByLoadAndPower, HookSpeedTest,
    ::testing::Values(SpeedCase{1.0f, 0.0f, 128.0f},        // empty: a fifth of the height
                      SpeedCase{1.0f, 100.0f, 64.0f},       // half speed at weight 100
                      SpeedCase{1.0f, 250.0f, 21.333334f},  // the heaviest stone
                      SpeedCase{1.0f, 400.0f, 0.0f},        // would stand still
                      SpeedCase{2.0f, 0.0f, 256.0f},        // strength prop
                      SpeedCase{1.5f, 40.0f, 144.0f},       // vehicle 3 with a light load
                      SpeedCase{2.5f, 250.0f, 53.333336f}),
    ovtest::CaseName());  // vehicle 3 and strength

TEST(HookMotionTest, WeightFactorIsOneEmptyAndFallsWithTheLoad) {
  EXPECT_FLOAT_EQ(HookMotion::weightFactor(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(HookMotion::weightFactor(100.0f), 0.5f);
  EXPECT_NEAR(HookMotion::weightFactor(250.0f), 0.1667f, 1e-4);
  EXPECT_FLOAT_EQ(HookMotion::weightFactor(400.0f), 0.0f);
}

struct SwingCase {
  int frame;  // frames of 1/60 s from the start (angle 0, growing)
  float angle;
  bool forward;
};

TEST(HookMotionTest, SwingIsATriangleWaveThatHoldsEachTurningPointForOneFrame) {
  // 2 degrees a frame: +90 after 45 frames, held one frame while the direction flips, then down
  // to -90 in 90 frames, held again, and up: a period of 182 frames.
  const SwingCase expected[] = {
      {1, 2.0f, true},     {44, 88.0f, true},  {45, 90.0f, true},    {46, 90.0f, false},
      {47, 88.0f, false},  {91, 0.0f, false},  {136, -90.0f, false}, {137, -90.0f, true},
      {138, -88.0f, true}, {227, 90.0f, true}, {228, 90.0f, false},  {229, 88.0f, false},
  };
  HookMotion::Swing swing;
  int frame = 0;
  for (const SwingCase& c : expected) {
    while (frame < c.frame) {
      swing = HookMotion::swing(swing, kFrame);
      ++frame;
    }
    EXPECT_FLOAT_EQ(swing.angle, c.angle) << "frame " << c.frame;
    EXPECT_EQ(swing.forward, c.forward) << "frame " << c.frame;
  }
}

TEST(HookMotionTest, LongFramesOvershootTheTurningPointByLessThanOneStep) {
  HookMotion::Swing swing;
  for (int frame = 0; frame < 8; ++frame) swing = HookMotion::swing(swing, 0.1f);
  EXPECT_FLOAT_EQ(swing.angle, 96.0f);
  EXPECT_TRUE(swing.forward);
  swing = HookMotion::swing(swing, 0.1f);
  EXPECT_FLOAT_EQ(swing.angle, 96.0f);
  EXPECT_FALSE(swing.forward);
  swing = HookMotion::swing(swing, 0.1f);
  EXPECT_FLOAT_EQ(swing.angle, 84.0f);
}

TEST(HookMotionTest, PositiveAnglesSwingTheClawToTheLeft) {
  struct Case {
    float angle, length, x, y;
  };
  const Case cases[] = {
      {0.0f, kRest, 0.0f, -kRest},
      {90.0f, 100.0f, -100.0f, 0.0f},
      {-90.0f, 100.0f, 100.0f, 0.0f},
      {30.0f, 100.0f, -50.0f, -86.60254f},
      {-45.0f, 200.0f, 141.42136f, -141.42136f},
  };
  for (const Case& c : cases) {
    const ov::Vec2 claw = HookMotion::clawOffset(c.angle, c.length);
    EXPECT_NEAR(claw.x, c.x, 1e-3) << "angle " << c.angle;
    EXPECT_NEAR(claw.y, c.y, 1e-3) << "angle " << c.angle;
  }
}

}  // namespace

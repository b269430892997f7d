// The pacing of fixed steps against the wall clock: displays of every rate keep real time, a
// stall or a device too slow for the game costs a few steps at most, and a restart runs one.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/FramePacer.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

struct DisplayCase {
  const char* name;
  double hertz;
  double jitter;  // each frame's moment moves up to this part of its interval, back and forth
};

// Frames handed out for ten seconds at a display's rate; the steps run must stand for those ten
// seconds to within a step, and no frame takes more than the rate needs.
const DisplayCase kDisplays[] = {
    {"SlowPhoneAt44Hz", 44.0, 0.0}, {"GameRate60HzWithJitter", 60.0, 0.2},
    {"Fast144Hz", 144.0, 0.0},      {"HalfRate30Hz", 30.0, 0.1},
    {"Odd50Hz", 50.0, 0.0},
};

class FramePacerDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(FramePacerDisplayTest, StepsKeepTheClockOverTenSeconds) {
  const DisplayCase& display = GetParam();
  ov::FramePacer pacer;
  const double frame = 1.0 / display.hertz;
  const unsigned mostPerFrame = unsigned(std::ceil(kStep > frame ? 1.0 : frame / kStep)) + 1;
  unsigned steps = 0;
  const int frames = int(10.0 * display.hertz);
  for (int n = 0; n <= frames; ++n) {
    const double wobble = (n % 2 ? 1.0 : -1.0) * display.jitter * frame * (n > 0 && n < frames);
    const unsigned due = pacer.stepsDue(n * frame + wobble, kStep);
    EXPECT_LE(due, mostPerFrame) << "frame " << n;
    steps += due;
  }
  // The first call runs one step at the start; the rest stand for the ten seconds.
  EXPECT_NEAR((steps - 1) * kStep, 10.0, kStep);
}

INSTANTIATE_TEST_SUITE_P(Displays, FramePacerDisplayTest, ::testing::ValuesIn(kDisplays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FramePacerTest, AStallRunsAFewStepsAndPacingGoesOnFromThere) {
  ov::FramePacer pacer;
  pacer.stepsDue(0.0, kStep);
  EXPECT_EQ(pacer.stepsDue(60.0, kStep), ov::FramePacer::kMaxStepsPerFrame);
  EXPECT_EQ(pacer.stepsDue(60.0 + kStep, kStep), 1u);
  EXPECT_EQ(pacer.stepsDue(60.0 + 1.5 * kStep, kStep), 0u);
}

TEST(FramePacerTest, ADeviceTooSlowForTheGameRunsItSlowerNotEverMoreStepsPerFrame) {
  ov::FramePacer pacer;
  pacer.stepsDue(0.0, kStep);
  for (int frame = 1; frame <= 20; ++frame) {
    EXPECT_EQ(pacer.stepsDue(frame * 0.2, kStep), ov::FramePacer::kMaxStepsPerFrame);
  }
}

TEST(FramePacerTest, ARestartRunsOneStepAndForgetsTheTimeBefore) {
  ov::FramePacer pacer;
  pacer.stepsDue(0.0, kStep);
  pacer.restart();
  EXPECT_EQ(pacer.stepsDue(30.0, kStep), 1u);
  EXPECT_EQ(pacer.stepsDue(30.0 + 0.5 * kStep, kStep), 0u);
  EXPECT_GT(pacer.secondsUntilDue(30.0 + 0.5 * kStep, kStep), 0.0);
  EXPECT_EQ(pacer.stepsDue(30.0 + kStep, kStep), 1u);
  EXPECT_EQ(pacer.secondsUntilDue(30.0 + 2 * kStep, kStep), 0.0);
}

}  // namespace

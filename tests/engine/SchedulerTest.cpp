// Per-node schedules: exact due times, pausing, priority order, and unscheduling mid-tick.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/scene/Scheduler.h"

namespace {

using ovtest::EngineTest;

// Drives timers and per-frame updates and checks on which steps their callbacks run. Some tests
// schedule through a node of the running scene and let the director's steps move time; others
// build a Scheduler of their own, pass the address of a local as the owner and call update() by
// hand. Callbacks leave counts, frame numbers or tags in the test's locals, which are then
// compared.
class SchedulerTest : public EngineTest {};

struct TimerCase {
  const char* name;
  float interval;
  unsigned repeat;
  float delay;
  std::vector<int> expectedFrames;  // the steps (1-based, 1/60 s each) that call back
};

// Exact timing: a call is due on the step whose accumulated time reaches it; repeat n gives
// n + 1 calls; the delay comes before the first call, the interval between calls.
const TimerCase kTimerCases[] = {
    {"OnceAfterOneSecond", 0.0f, 0, 1.0f, {60}},
    {"EveryHalfSecondThreeTimes", 0.5f, 2, 0.0f, {30, 60, 90}},
    {"DelayThenQuarterSeconds", 0.25f, 1, 1.0f, {60, 75}},
    {"EveryFrameTwiceAfterDelay", 0.0f, 1, 0.05f, {3, 4}},
    {"OnceWithoutDelayOnTheNextStep", 0.0f, 0, 0.0f, {1}},
};

class SchedulerTimingTest : public SchedulerTest,
                            public ::testing::WithParamInterface<TimerCase> {};

TEST_P(SchedulerTimingTest, CallsBackOnTheStepsThatReachEachDueTime) {
  const TimerCase& c = GetParam();
  ov::Scene* scene = runScene();
  std::vector<int> frames;
  int frame = 0;
  scene->schedule([&](float) { frames.push_back(frame); }, c.interval, c.repeat, c.delay, "t");
  // The callback captures frame by reference, so it records the step in progress. 150 steps go
  // well past the last expected one, 90, so a call too many would show up as well.
  for (frame = 1; frame <= 150; ++frame) director()->step(ovtest::kFrame);
  EXPECT_EQ(frames, c.expectedFrames);
  EXPECT_FALSE(scene->isScheduled("t"));
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SchedulerTimingTest, ::testing::ValuesIn(kTimerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, PausedNodeHoldsItsTimersWithoutLosingTime) {
  ov::Scene* scene = runScene();
  ov::Node* node = ov::Node::create();
  scene->addChild(node);
  int calls = 0;
  node->schedule([&](float) { ++calls; }, 0.5f, "half");
  steps(20);
  node->pause();
  steps(100);
  EXPECT_EQ(calls, 0);
  node->resume();
  steps(9);
  // 29 running steps make about 0.483 s, just short of the interval; the 100 paused steps alone
  // would have passed it.
  EXPECT_EQ(calls, 0);
  steps(1);  // 20 + 10 running steps reach 0.5 s
  EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, UpdatesRunInPriorityOrderThenArrivalOrder) {
  ov::Scheduler scheduler;
  std::vector<int> order;
  int a = 0, b = 0, c = 0;
  scheduler.scheduleUpdate(&a, 5, false, [&](float) { order.push_back(5); });
  scheduler.scheduleUpdate(&b, -1, false, [&](float) { order.push_back(-1); });
  // Shares priority 5 with a, so the order of scheduling decides; 6 is merely the tag it records.
  scheduler.scheduleUpdate(&c, 5, false, [&](float) { order.push_back(6); });
  scheduler.update(0.1f);
  EXPECT_EQ(order, (std::vector<int>{-1, 5, 6}));
}

TEST_F(SchedulerTest, CallbackMayUnscheduleOthersAndItselfDuringTheTick) {
  ov::Scheduler scheduler;
  int owner = 0;
  int firstCalls = 0, secondCalls = 0;
  scheduler.schedule(
      [&](float) {
        ++firstCalls;
        // Both timers are due in this first update. The removal has to take effect at once, not
        // from the next update on, or secondCalls would reach 1.
        scheduler.unschedule("second", &owner);
        scheduler.unschedule("first", &owner);
      },
      &owner, 0.0f, ov::kRepeatForever, 0.0f, false, "first");
  scheduler.schedule([&](float) { ++secondCalls; }, &owner, 0.0f, ov::kRepeatForever, 0.0f, false,
                     "second");
  scheduler.update(0.1f);
  scheduler.update(0.1f);
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(secondCalls, 0);
}

TEST_F(SchedulerTest, UnschedulingACallbackThatOwnsAnotherScheduledNodeIsSafe) {
  ov::Scene* scene = runScene();
  ov::RefPtr<ov::Node> owned(ov::Node::create());
  owned->schedule([](float) {}, "idle");
  scene->schedule([keep = owned](float) {}, "holder");
  // Leaves the callback's copy to keep the node alive, so removing one timer later sets off the
  // removal of another.
  owned = nullptr;
  steps(1);
  scene->unschedule("holder");  // destroys the callback, the node it held and its schedule
  EXPECT_FALSE(scene->isScheduled("holder"));
  steps(1);
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesTheTimer) {
  ov::Scene* scene = runScene();
  int calls = 0;
  scene->scheduleOnce([&](float) { calls += 1; }, 0.5f, "once");
  steps(20);
  // Starts the half second again: the old timer was due at step 30, the new one at 20 + 30 = 50. A
  // final 10 rather than 11 shows that the old callback never ran.
  scene->scheduleOnce([&](float) { calls += 10; }, 0.5f, "once");
  steps(20);
  EXPECT_EQ(calls, 0);
  steps(10);
  EXPECT_EQ(calls, 10);
}

TEST_F(SchedulerTest, UpdateScheduleCallsTheNodesUpdateEveryFrame) {
  struct Counter : ov::Node {
    void update(float dt) override { total += dt; }
    float total = 0.0f;
  };
  ov::Scene* scene = runScene();
  auto* counter = ov::create<Counter>();
  scene->addChild(counter);
  counter->scheduleUpdate();
  steps(3, 0.25f);
  EXPECT_FLOAT_EQ(counter->total, 0.75f);
  counter->unscheduleUpdate();
  steps(1, 0.25f);
  EXPECT_FLOAT_EQ(counter->total, 0.75f);
}

}  // namespace

// Interval and instant actions: exact end steps, start on the step after runAction, easing,
// jumps, and the timing of nested sequences, spawns and repeats.
#include <gtest/gtest.h>

#include <functional>

#include "EngineTestSupport.h"
#include "engine/action/Action.h"
#include "engine/action/Actions.h"
#include "engine/action/ProgressTarget.h"
#include "engine/action/Tween.h"

namespace {

using ovtest::EngineTest;

// Each test puts an action on a bare node under a running scene, advances the director by counted
// steps of 1/60 s, then reads the node's state, so expected values are step counts and exact
// positions. SetUp builds the scene and node afresh for every test. The case tables hold functions
// that build actions, and the parameterised tests derived from this fixture run one row each.
class ActionTest : public EngineTest {
 protected:
  void SetUp() override {
    scene_ = runScene();
    node_ = ov::Node::create();
    scene_->addChild(node_);
  }

  // Steps at 1/60 s until the node has no action left; returns the number of steps taken.
  int runToEnd(ov::Action* action, int limit = 1000) {
    node_->runAction(action);
    int frames = 0;
    // The limit keeps an action that never ends from hanging the test: the count returned is then
    // 1000, which matches no expected end step.
    while (node_->getNumberOfRunningActions() > 0 && frames < limit) {
      director()->step(ovtest::kFrame);
      ++frames;
    }
    return frames;
  }

  // Plain pointers that hold no reference: the node is kept alive by its parent, so a test that
  // removes it from the scene must not use node_ afterwards.
  ov::Scene* scene_ = nullptr;
  ov::Node* node_ = nullptr;
};

struct EndCase {
  const char* name;
  // A function instead of a ready action, because the table is initialised before any test runs,
  // whereas the action has to be created after SetUp.
  std::function<ov::Action*()> make;
  // Duration times 60, so 1.5 s gives 90; an instant action still takes one step.
  int endFrame;
  std::function<void(const ov::Node&)> check;
};

void positionIs(const ov::Node& n, float x, float y) {
  EXPECT_FLOAT_EQ(n.getPositionX(), x);
  EXPECT_FLOAT_EQ(n.getPositionY(), y);
}

// Every node starts at (10, 20), scale 1, rotation 0, opacity 255, visible.
const EndCase kEndCases[] = {
    {"MoveBy",
     [] {
       return ov::MoveBy::create(1.0f, {30, -40});
     },
     60, [](const ov::Node& n) { positionIs(n, 40, -20); }},
    {"MoveTo",
     [] {
       return ov::MoveTo::create(0.5f, {7, 8});
     },
     30, [](const ov::Node& n) { positionIs(n, 7, 8); }},
    {"JumpBy",
     [] {
       // The height of 50 leaves no trace at the end, since the second jump lands exactly: 10 +
       // 100 = 110 across and 20 up.
       return ov::JumpBy::create(1.0f, {100, 0}, 50, 2);
     },
     60, [](const ov::Node& n) { positionIs(n, 110, 20); }},
    {"JumpTo",
     [] {
       return ov::JumpTo::create(0.25f, {0, 0}, 30, 1);
     },
     15, [](const ov::Node& n) { positionIs(n, 0, 0); }},
    {"ScaleTo", [] { return ov::ScaleTo::create(0.5f, 0.25f, 3.0f); }, 30,
     [](const ov::Node& n) {
       EXPECT_FLOAT_EQ(n.getScaleX(), 0.25f);
       EXPECT_FLOAT_EQ(n.getScaleY(), 3.0f);
     }},
    {"ScaleBy", [] { return ov::ScaleBy::create(1.0f, 2.0f); }, 60,
     [](const ov::Node& n) { EXPECT_FLOAT_EQ(n.getScale(), 2.0f); }},
    {"RotateBy", [] { return ov::RotateBy::create(1.5f, -360.0f); }, 90,
     [](const ov::Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), -360.0f); }},
    {"RotateTo", [] { return ov::RotateTo::create(0.5f, 270.0f); }, 30,
     [](const ov::Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), -90.0f); }},  // the short way
    {"FadeOut", [] { return ov::FadeOut::create(0.5f); }, 30,
     [](const ov::Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
    {"FadeTo", [] { return ov::FadeTo::create(1.0f, 128); }, 60,
     [](const ov::Node& n) { EXPECT_EQ(n.getOpacity(), 128); }},
    {"BlinkRestoresVisibility", [] { return ov::Blink::create(1.0f, 3); }, 60,
     [](const ov::Node& n) { EXPECT_TRUE(n.isVisible()); }},
    {"Hide", [] { return ov::Hide::create(); }, 1,
     [](const ov::Node& n) { EXPECT_FALSE(n.isVisible()); }},
    {"DelayTime", [] { return ov::DelayTime::create(2.0f); }, 120, [](const ov::Node&) {}},
    {"Sequence",
     [] {
       // The durations add up, 0.5 + 0.25 + 0.25 = 1 s or 60 steps, and each move starts from
       // where the one before it left the node.
       return ov::Sequence::create(ov::MoveBy::create(0.5f, {1, 0}), ov::DelayTime::create(0.25f),
                                   ov::MoveBy::create(0.25f, {0, 1}));
     },
     60, [](const ov::Node& n) { positionIs(n, 11, 21); }},
    {"Spawn",
     [] {
       // A spawn lasts as long as its longest part. The scaling is over at step 30 and its value
       // must still stand at step 60.
       return ov::Spawn::create(ov::MoveBy::create(1.0f, {5, 5}), ov::ScaleTo::create(0.5f, 2));
     },
     60,
     [](const ov::Node& n) {
       positionIs(n, 15, 25);
       EXPECT_FLOAT_EQ(n.getScale(), 2.0f);
     }},
    {"Repeat",
     [] {
       // Four cycles of 15 steps. Each cycle moves on from the end of the last, so x goes from 10
       // to 14 instead of returning to 10.
       return ov::Repeat::create(ov::MoveBy::create(0.25f, {1, 0}), 4);
     },
     60, [](const ov::Node& n) { positionIs(n, 14, 20); }},
    {"EaseBackOut", [] { return ov::EaseBackOut::create(ov::ScaleTo::create(0.5f, 3.0f)); }, 30,
     [](const ov::Node& n) { EXPECT_FLOAT_EQ(n.getScale(), 3.0f); }},
    {"EaseElasticOut",
     [] {
       // The curve swings past its goal on the way, but the last step must land on it exactly: 20
       // - 64 = -44.
       return ov::EaseElasticOut::create(ov::MoveBy::create(3.0f, {0, -64}), 0.3f);
     },
     180, [](const ov::Node& n) { positionIs(n, 10, -44); }},
};

class ActionEndTest : public ActionTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ActionEndTest, EndsOnTheStepThatReachesItsDurationWithItsFinalValue) {
  // Set before the action runs, because relative moves and jumps count from the position found at
  // their start.
  node_->setPosition(10, 20);
  const EndCase& c = GetParam();
  // The comparison is exact: if the summed steps of 1/60 s fell a hair short of the duration, the
  // action would need one step more and fail here.
  EXPECT_EQ(runToEnd(c.make()), c.endFrame);
  c.check(*node_);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, ActionEndTest, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, StartsOnTheStepAfterRunActionWithThatStepsTime) {
  node_->runAction(ov::MoveBy::create(1.0f, {60, 0}));
  EXPECT_FLOAT_EQ(node_->getPositionX(), 0.0f);
  // No step is spent on merely starting: the first one already moves the node by 60 / 60 = 1.
  steps(1);
  EXPECT_FLOAT_EQ(node_->getPositionX(), 1.0f);
}

TEST_F(ActionTest, InstantPartOfASequenceRunsOnTheStepThatReachesIt) {
  int calledOnFrame = 0;
  int frame = 0;
  node_->runAction(ov::Sequence::create(ov::DelayTime::create(0.5f),
                                        ov::CallFunc::create([&] { calledOnFrame = frame; })));
  // The call-back captures frame by reference and so records the step in progress. Going on to 40
  // lets a late call show its real step instead of 0.
  for (frame = 1; frame <= 40; ++frame) director()->step(ovtest::kFrame);
  EXPECT_EQ(calledOnFrame, 30);
}

TEST_F(ActionTest, LeadingCallFuncWaitsForTheFirstStep) {
  int calls = 0;
  node_->runAction(
      ov::Sequence::create(ov::CallFunc::create([&] { ++calls; }), ov::DelayTime::create(1.0f)));
  EXPECT_EQ(calls, 0);
  steps(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, JumpAddsTheParabolaWithinEachJump) {
  // After 15 of 60 steps, t = 0.25 and two jumps make that 0.5 of the first one. The parabola
  // peaks there at 10, while x has covered a quarter of 60.
  node_->runAction(ov::JumpBy::create(1.0f, {60, 0}, 10.0f, 2));
  steps(15);  // a quarter through: half-way through the first jump
  EXPECT_NEAR(node_->getPositionX(), 15.0f, 1e-3f);
  EXPECT_NEAR(node_->getPositionY(), 10.0f, 1e-3f);
  steps(15);  // between the jumps
  EXPECT_NEAR(node_->getPositionY(), 0.0f, 1e-3f);
}

TEST_F(ActionTest, EasedMoveToOvershootsItsGoalOnTheWay) {
  node_->runAction(ov::EaseElasticOut::create(ov::MoveTo::create(1.0f, {100, 0}), 0.3f));
  steps(12);  // t = 0.2: 2^-2 * sin(5pi/6) + 1 = 1.125
  EXPECT_NEAR(node_->getPositionX(), 112.5f, 1e-2f);
  steps(48);
  EXPECT_FLOAT_EQ(node_->getPositionX(), 100.0f);
}

TEST_F(ActionTest, RepeatForeverCarriesTheOvershootOfEachCycle) {
  int cycles = 0;
  node_->runAction(ov::RepeatForever::create(ov::Sequence::create(
      ov::MoveBy::create(0.1f, {1, 0}), ov::CallFunc::create([&] { ++cycles; }))));
  // A step of 0.07 s never matches the 0.1 s cycle: the second step reaches 0.14 s, and the 0.04 s
  // left over must go to the next cycle. If it were dropped, each cycle would take two steps and
  // only five would fit.
  steps(10, 0.07f);  // 0.7 s: seven whole cycles, the seventh ending on the last step
  EXPECT_EQ(cycles, 7);
  EXPECT_NEAR(node_->getPositionX(), 7.0f, 1e-3f);
}

struct NestedCase {
  const char* name;
  // Builds the action; `call` records the step it runs on.
  std::function<ov::Action*(std::function<void()> call)> make;
  std::vector<int> callFrames;
  int endFrame;
  float endX;
};

const NestedCase kNestedCases[] = {
    {"SequenceInRepeat",
     [](auto call) {
       return ov::Repeat::create(
           ov::Sequence::create(ov::MoveBy::create(0.25f, {4, 0}), ov::CallFunc::create(call)), 3);
     },
     {15, 30, 45},
     45,
     12},
    {"LeadingCallOfARepeatedSequenceRunsAsTheCycleBeforeEnds",
     [](auto call) {
       // The second cycle begins within the step that ends the first, so its leading call runs on
       // step 15, not 16.
       return ov::Repeat::create(
           ov::Sequence::create(ov::CallFunc::create(call), ov::MoveBy::create(0.25f, {4, 0})), 2);
     },
     {1, 15},
     30,
     8},
    {"SequenceInSpawnLongerThanIt",
     [](auto call) {
       // The sequence ends at step 30, half-way through the spawn, and its call must not run again
       // while the move goes on to step 60.
       return ov::Spawn::create(
           ov::Sequence::create(ov::DelayTime::create(0.5f), ov::CallFunc::create(call)),
           ov::MoveBy::create(1.0f, {60, 0}));
     },
     {30},
     60,
     60},
    {"SpawnInSequenceThenCall",  // a panel's entrance: fade and hold together, then move on
     [](auto call) {
       // 2.71 s is 162.6 steps, so the hold ends on step 163 and the call follows within that same
       // step.
       return ov::Sequence::create(
           ov::Spawn::create(ov::FadeTo::create(0.5f, 255), ov::DelayTime::create(2.71f)),
           ov::CallFunc::create(call));
     },
     {163},
     163,
     0},
};

class NestedActionTest : public ActionTest, public ::testing::WithParamInterface<NestedCase> {};

TEST_P(NestedActionTest, CallsBackOnTheStepsThatReachEachCallAndEndsWithTheWhole) {
  const NestedCase& c = GetParam();
  std::vector<int> calls;
  int frame = 0;
  node_->runAction(c.make([&] { calls.push_back(frame); }));
  for (frame = 1; frame <= 400 && node_->getNumberOfRunningActions() > 0; ++frame) {
    director()->step(ovtest::kFrame);
  }
  // Comparing the whole list catches a call made twice or left out as well as one on the wrong
  // step.
  EXPECT_EQ(calls, c.callFrames);
  // The loop raises frame once more after the last step, hence the one taken off.
  EXPECT_EQ(frame - 1, c.endFrame);
  EXPECT_NEAR(node_->getPositionX(), c.endX, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, NestedActionTest, ::testing::ValuesIn(kNestedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, SequenceReversesItsReversedPartsInReverseOrder) {
  ov::Sequence* forward =
      ov::Sequence::create(ov::MoveBy::create(0.5f, {10, 0}), ov::ScaleBy::create(0.5f, 2.0f));
  // The scaling comes first and by the inverse factor, so after 30 steps the scale is 0.5 and x
  // has not moved; the move back by 10 follows.
  node_->runAction(forward->reverse());
  steps(30);
  EXPECT_FLOAT_EQ(node_->getScale(), 0.5f);
  EXPECT_NEAR(node_->getPositionX(), 0.0f, 1e-4f);
  steps(30);
  EXPECT_FLOAT_EQ(node_->getPositionX(), -10.0f);
  // A move to a fixed point has no reverse, and one such part makes the whole sequence answer
  // null, so callers must check the result.
  EXPECT_EQ(ov::Sequence::create(ov::MoveTo::create(1.0f, {0, 0}))->reverse(), nullptr);
}

TEST_F(ActionTest, SpawnReversesEveryPart) {
  ov::Spawn* forward =
      ov::Spawn::create(ov::MoveBy::create(0.5f, {10, 0}), ov::RotateBy::create(1.0f, 90.0f));
  EXPECT_EQ(runToEnd(forward->reverse()), 60);
  EXPECT_FLOAT_EQ(node_->getPositionX(), -10.0f);
  EXPECT_FLOAT_EQ(node_->getRotation(), -90.0f);
}

TEST_F(ActionTest, StackedMovesAddUp) {
  node_->runAction(ov::MoveBy::create(1.0f, {60, 0}));
  // Each move has to add its own share to the current position. If it wrote start plus progress
  // instead, the two would undo each other's axis.
  node_->runAction(ov::MoveBy::create(1.0f, {0, 60}));
  steps(60);
  EXPECT_NEAR(node_->getPositionX(), 60.0f, 1e-3f);
  EXPECT_NEAR(node_->getPositionY(), 60.0f, 1e-3f);
}

TEST_F(ActionTest, CallFuncMayRemoveItsOwnNode) {
  ov::Node* other = ov::Node::create();
  scene_->addChild(other);
  other->runAction(ov::MoveBy::create(1.0f, {60, 0}));
  // The call at step 6 takes the node away in the middle of its own sequence, with a move still to
  // come. The other node must not lose a step over it: 12 steps bring it to 12.
  node_->runAction(ov::Sequence::create(ov::DelayTime::create(0.1f),
                                        ov::CallFunc::create([this] { node_->removeFromParent(); }),
                                        ov::MoveBy::create(1.0f, {5, 5})));
  steps(12);
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
  EXPECT_NEAR(other->getPositionX(), 12.0f, 1e-3f);
}

TEST_F(ActionTest, StoppingACallBackThatOwnsAnotherNodeWithActionsIsSafe) {
  ov::RefPtr<ov::Node> owned(ov::Node::create());
  owned->runAction(ov::MoveBy::create(1.0f, {1, 0}));
  node_->runAction(
      ov::Sequence::create(ov::DelayTime::create(1.0f), ov::CallFunc::create([keep = owned] {})));
  owned = nullptr;
  steps(1);                 // the pool lets go: only the call-back holds the other node now
  node_->stopAllActions();  // destroys the call-back, the node it held and that node's actions
  EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
  steps(1);
}

TEST_F(ActionTest, RemoveSelfTakesTheNodeOffItsParent) {
  node_->runAction(ov::Sequence::create(ov::DelayTime::create(0.5f), ov::RemoveSelf::create()));
  steps(29);
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
  steps(1);
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(ActionTest, TaggedActionsCanBeFoundAndStopped) {
  ov::Action* action = node_->runAction(ov::MoveBy::create(1.0f, {60, 0}));
  action->setTag(7);
  EXPECT_EQ(node_->getActionByTag(7), action);
  node_->stopActionByTag(7);
  EXPECT_EQ(node_->getActionByTag(7), nullptr);
  steps(5);
  EXPECT_FLOAT_EQ(node_->getPositionX(), 0.0f);
}

TEST_F(ActionTest, RunningActionIsNotStartedAgainOnAnotherNode) {
  ov::MoveBy* move = ov::MoveBy::create(1.0f, {60, 0});
  node_->runAction(move);
  ov::Node* other = ov::Node::create();
  scene_->addChild(other);
  // The second runAction is ignored, as an action keeps the state of a single run.
  other->runAction(move);
  steps(6);
  EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
  EXPECT_NEAR(node_->getPositionX(), 6.0f, 1e-4f);
}

TEST_F(ActionTest, CloneRunsTheSameRecipeFromScratch) {
  ov::MoveBy* original = ov::MoveBy::create(0.5f, {10, 0});
  node_->runAction(original);
  steps(15);
  ov::Node* other = ov::Node::create();
  scene_->addChild(other);
  // The clone starts at zero although the original is half-way, so it needs its own 30 steps and
  // covers the full 10.
  other->runAction(original->clone());
  steps(30);
  EXPECT_FLOAT_EQ(other->getPositionX(), 10.0f);
}

TEST_F(ActionTest, ActionRunBeforeTheNodeEntersStartsWhenItEnters) {
  // Without a parent, only this reference keeps the node alive over the steps before it enters the
  // scene.
  ov::RefPtr<ov::Node> offStage(ov::Node::create());
  offStage->runAction(ov::MoveBy::create(1.0f, {60, 0}));
  steps(5);
  EXPECT_FLOAT_EQ(offStage->getPositionX(), 0.0f);
  scene_->addChild(offStage.get());
  steps(5);
  EXPECT_NEAR(offStage->getPositionX(), 5.0f, 1e-4f);
}

TEST_F(ActionTest, DirectorPauseHoldsActions) {
  node_->runAction(ov::MoveBy::create(1.0f, {60, 0}));
  director()->pause();
  steps(10);
  EXPECT_FLOAT_EQ(node_->getPositionX(), 0.0f);
  // The paused steps are not caught up afterwards: x is 10 after resuming, not 20.
  director()->resume();
  steps(10);
  EXPECT_NEAR(node_->getPositionX(), 10.0f, 1e-4f);
}

class Bar : public ov::Node, public ov::ProgressTarget {
 public:
  void setPercentage(float p) override { percentage = p; }
  float getPercentage() const override { return percentage; }
  float percentage = 0.0f;
};

TEST_F(ActionTest, ProgressActionsDriveThePercentage) {
  auto* bar = ov::create<Bar>();
  scene_->addChild(bar);
  bar->runAction(ov::ProgressTo::create(1.5f, 100.0f));
  steps(45);
  EXPECT_NEAR(bar->percentage, 50.0f, 1e-3f);
  steps(45);
  EXPECT_EQ(bar->percentage, 100.0f);
  // Reversed, it runs from 80 down to 20, whatever the percentage was before; here it was 100.
  bar->runAction(ov::ProgressFromTo::create(1.0f, 20.0f, 80.0f)->reverse());
  steps(60);
  EXPECT_EQ(bar->percentage, 20.0f);
}

struct EaseCase {
  const char* name;
  std::function<float(float)> ease;
  float t;
  // May lie outside 0 to 1, as the back curves first draw back below the start or shoot past the
  // goal.
  float expected;
};

const EaseCase kEaseCases[] = {
    {"ElasticOutMidway", [](float t) { return ov::tween::elasticEaseOut(t, 0.3f); }, 0.5f,
     1.015625f},  // 2^-5 * sin(8.9012) + 1, the sine being 1/2
    {"ElasticOutStart", [](float t) { return ov::tween::elasticEaseOut(t, 0.3f); }, 0.0f, 0.0f},
    {"ElasticOutEnd", [](float t) { return ov::tween::elasticEaseOut(t, 0.3f); }, 1.0f, 1.0f},
    {"BackOutMidway", ov::tween::backEaseOut, 0.5f, 1.0876975f},
    {"BackInMidway", ov::tween::backEaseIn, 0.5f, -0.0876975f},
    {"BackInOutMidway", ov::tween::backEaseInOut, 0.5f, 0.5f},
    {"ElasticInOutMidway", [](float t) { return ov::tween::elasticEaseInOut(t, 0.3f); }, 0.5f,
     0.5f},  // 1 - sin(pi/2) / 2
};

// The curves are plain functions of t, so these cases need neither a director nor a scene.
class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, CurveHasTheExpectedValue) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(c.ease(c.t), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, EaseTest, ::testing::ValuesIn(kEaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

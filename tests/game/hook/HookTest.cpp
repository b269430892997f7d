// The hook on the stage: its swing, its flight and where it turns back, the taps it takes, the
// load it carries and lets go, and the catch rectangle against items.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/hook/Hook.h"
#include "game/hook/HookMotion.h"
#include "game/hook/HookTestWorld.h"
#include "game/items/ItemKind.h"
#include "support/CaseNames.h"

namespace {

using hooktest::kClawHeight;
using hooktest::kClawWidth;
using hooktest::kFrame;
using hooktest::kRopeLength;
using hooktest::kWindowHeight;
using hooktest::kWindowWidth;

// At a height of 640 this is about 42.67 points.
constexpr float kRest = kWindowHeight / 15.0f;
// One frame of an empty hook at power 1: 128 points per second.
constexpr float kEmptyStep = 128.0f / 60.0f;

// Records the callbacks a hook makes, as an owner would receive them.
struct HookOwner {
  void collision(Hook* hook) {
    ++collisions;
    lastHook = hook;
  }
  void pullEnd(Hook* hook) {
    ++pullEnds;
    lastHook = hook;
    // Read inside the callback, because the test needs the load as it was at that moment, not
    // after the hook has gone on.
    loadAtPullEnd = hook->getCatchedItem();
  }
  int collisions = 0;
  int pullEnds = 0;
  Hook* lastHook = nullptr;
  ItemCatch* loadAtPullEnd = nullptr;
};

// Tests move time by whole frames with steps(), so that lengths and angles can be worked out
// exactly from the frame count.
class HookTest : public hooktest::HookTestWorld {
 protected:
  // A hook with the claw at its rest place straight down, and an owner listening to it.
  Hook* restingHook(float x = 568.0f, float y = 600.0f) {
    Hook* hook = addHook(x, y);
    // Both callbacks are set before the first frame runs, so the owner misses nothing.
    hook->setCollisionCallback(&owner, &HookOwner::collision);
    hook->setPullEndCallback(&owner, &HookOwner::pullEnd);
    steps(1, 0.0f);  // a swing frame of no time places the claw without turning it
    return hook;
  }

  static ov::SpriteFrame* frame(const char* name) {
    // Sprite frames are compared by address, so a claw shows the right picture when it holds the
    // very frame found in the cache.
    return ov::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  }

  HookOwner owner;
};

TEST_F(HookTest, StartsSwingingAtRestLengthWithTheOpenClawAndTheRopePicturesHeight) {
  Hook* hook = restingHook();
  EXPECT_EQ(hook->getHookState(), HOOK_SWING);
  EXPECT_FLOAT_EQ(hook->getRestLength(), kRest);
  EXPECT_FLOAT_EQ(hook->getLength(), kRest);
  EXPECT_FLOAT_EQ(hook->getMaxLength(), kRopeLength);
  EXPECT_EQ(hook->getClaw()->getSpriteFrame(), frame("car0_hook_normal.png"));
  EXPECT_EQ(hook->getClaw()->getAnchorPoint(), ov::Vec2(0.5f, 1.0f));
  EXPECT_EQ(hook->getRope()->getAnchorPoint(), ov::Vec2(0.5f, 1.0f));
  EXPECT_EQ(hook->getRope()->getLocalZOrder(), 1);
  // The rope picture is uncovered in proportion to the length, as a percentage of the full rope.
  EXPECT_NEAR(hook->getRope()->getPercentage(), kRest / kRopeLength * 100.0f, 1e-4);
}

TEST_F(HookTest, SwingTurnsClawAndRopeTogetherAndHangsTheClawOnTheArc) {
  Hook* hook = restingHook();
  // Two degrees a frame for 30 frames. The claw is then about 36.95 points left of the hook and
  // 21.33 below it.
  steps(30);  // 60 degrees to the left
  EXPECT_FLOAT_EQ(hook->getAngle(), 60.0f);
  EXPECT_FLOAT_EQ(hook->getClaw()->getRotation(), 60.0f);
  EXPECT_FLOAT_EQ(hook->getRope()->getRotation(), 60.0f);
  EXPECT_NEAR(hook->getClaw()->getPositionX(), -std::sin(std::numbers::pi / 3) * kRest, 1e-3);
  EXPECT_NEAR(hook->getClaw()->getPositionY(), -std::cos(std::numbers::pi / 3) * kRest, 1e-3);
  // Frame 45 reaches 90 degrees; frame 46 keeps the angle and only flips the direction.
  steps(16);  // past the turning point, held there
  EXPECT_FLOAT_EQ(hook->getAngle(), 90.0f);
  EXPECT_FALSE(hook->isSwingForward());
}

// The speed given is that of reeling in with the load; the way out is checked against the empty
// speed instead.
struct SpeedCase {
  float weight;
  float powerRate;
  float pointsPerSecond;
};

void PrintTo(const SpeedCase& c, std::ostream* out) {
  *out << "weight " << c.weight << " power " << c.powerRate;
}

class HookSpeedOnStageTest : public HookTest, public ::testing::WithParamInterface<SpeedCase> {};

// The load must slow only the way back, so the two legs are measured separately.
TEST_P(HookSpeedOnStageTest, FliesOutEmptyAtTheSpeedOfItsPowerAndReelsInAtTheSpeedOfItsLoad) {
  const SpeedCase c = GetParam();
  Hook* hook = restingHook(568.0f, 640.0f);
  hook->setPowerRate(c.powerRate);
  hook->dropHook();
  // Half a second: 64 points at power 1, 128 at power 2.
  steps(30);
  const float emptySpeed = 128.0f * c.powerRate;
  EXPECT_NEAR(hook->getLength() - kRest, emptySpeed * 0.5f, 1e-2);

  ov::RefPtr<ItemCatch> load =
      addItem(500.0f, 100.0f, ITEM_VALUABLE, 10, static_cast<int>(c.weight));
  // The item is held before the pull begins, so every measured frame of reeling in carries its
  // weight.
  hook->holdItem(load.get());
  hook->pullHook();
  const float before = hook->getLength();
  // A quarter of a second. At weight 250 the rope shortens by only 21.33 / 4, about 5.33 points;
  // at weight 40 and power 2 by 192 / 4 = 48.
  steps(15);
  EXPECT_NEAR(before - hook->getLength(), c.pointsPerSecond * 0.25f, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(WindowHeight640, HookSpeedOnStageTest,
                         ::testing::Values(SpeedCase{0.0f, 1.0f, 128.0f},
                                           SpeedCase{100.0f, 1.0f, 64.0f},
                                           SpeedCase{250.0f, 1.0f, 21.333334f},
                                           SpeedCase{40.0f, 2.0f, 192.0f}),
                         ovtest::CaseName());

TEST_F(HookTest, ReportsEveryFrameOfTheFlightAfterTheClawHasMoved) {
  Hook* hook = restingHook();
  struct Probe {
    // Takes the length at the moment of the call. A first entry of 42.67 + 2.13 = 44.8 shows that
    // the rope had already grown when the owner was told.
    void collision(Hook* h) { lengths.push_back(h->getLength()); }
    std::vector<float> lengths;
  } probe;
  // Takes the place of the fixture's owner for this hook's catch tests.
  hook->setCollisionCallback(&probe, &Probe::collision);
  EXPECT_TRUE(hook->onTouchHandler());
  EXPECT_EQ(hook->getHookState(), HOOK_DROP);
  steps(3);
  ASSERT_EQ(probe.lengths.size(), 3u);
  EXPECT_NEAR(probe.lengths[0], kRest + kEmptyStep, 1e-4);
  EXPECT_NEAR(probe.lengths[2], kRest + 3 * kEmptyStep, 1e-4);
  hook->pullHook();
  steps(3);
  // The count stays at the three calls of the flight out.
  EXPECT_EQ(probe.lengths.size(), 3u) << "no catch tests while reeling in";
}

TEST_F(HookTest, RopeStopsOnTheFirstFrameAfterItIsFullyOut) {
  Hook* hook = restingHook(568.0f, 640.0f);
  hook->dropHook();
  // Rounded up because the last step usually overshoots: the rope ends at its full length or less
  // than one step beyond it, never short of it.
  const int growthFrames = static_cast<int>(std::ceil((kRopeLength - kRest) / kEmptyStep));
  steps(growthFrames);
  EXPECT_EQ(hook->getHookState(), HOOK_DROP);
  EXPECT_GE(hook->getLength(), kRopeLength);
  EXPECT_LT(hook->getLength(), kRopeLength + kEmptyStep);
  // The picture stops at 100 percent even when the length has gone past the full rope.
  EXPECT_FLOAT_EQ(hook->getRope()->getPercentage(), 100.0f);
  // The full length is noticed at the start of the following frame, which turns the hook without
  // reporting to the owner. That is why the collisions equal the growth frames.
  steps(1);
  EXPECT_EQ(hook->getHookState(), HOOK_PULL);
  EXPECT_EQ(hook->getClaw()->getSpriteFrame(), frame("car0_hook_hold.png"));
  EXPECT_EQ(owner.collisions, growthFrames) << "the turning frame makes no catch test";
}

struct EdgeCase {
  const char* what;
  float hookX;
  float hookY;  // the claw hangs kRest below, straight down
  bool turnsBack;
};

void PrintTo(const EdgeCase& c, std::ostream* out) {
  *out << c.what;
}

class HookEdgeTest : public HookTest, public ::testing::WithParamInterface<EdgeCase> {};

// The frame judges the claw where it hung before the move. A claw at y exactly 0 therefore flies
// on, although this same frame takes it about 2.13 points below the window.
TEST_P(HookEdgeTest, TurnsBackOnlyWhenTheClawHasLeftTheWindowAtTheSidesOrBottom) {
  const EdgeCase c = GetParam();
  Hook* hook = restingHook(c.hookX, c.hookY);
  hook->dropHook();
  steps(1);
  EXPECT_EQ(hook->getHookState(), c.turnsBack ? HOOK_PULL : HOOK_DROP) << c.what;
}

// The window holds x from 0 up to but not including its width, and y from 0 up. The top is no
// limit, so a claw above it still flies out.
INSTANTIATE_TEST_SUITE_P(
    WindowEdges, HookEdgeTest,
    ::testing::Values(EdgeCase{"x exactly the window width", kWindowWidth, 400.0f, true},
                      EdgeCase{"x just inside the right edge", kWindowWidth - 0.01f, 400.0f, false},
                      EdgeCase{"x exactly 0", 0.0f, 400.0f, false},
                      EdgeCase{"x just left of the window", -0.01f, 400.0f, true},
                      EdgeCase{"y exactly 0", 568.0f, kRest, false},
                      EdgeCase{"y below the window", 568.0f, kRest - 1.0f, true},
                      EdgeCase{"above the window top", 568.0f, kWindowHeight + 200.0f, false}),
    ovtest::CaseName());

// `used` is what the tap handler returns. It can be true without a change of state, as for a tap
// on a hook that is already reeling in.
struct TapCase {
  int state;
  bool canRecall;
  bool used;
  int stateAfter;
};

void PrintTo(const TapCase& c, std::ostream* out) {
  // Indexed by the state itself, so the names must stay in the order of the state values.
  constexpr const char* kStates[] = {"swinging", "reeling in", "flying out"};
  *out << kStates[c.state] << (c.canRecall ? " can recall" : " cannot recall");
}

class HookTapTest : public HookTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(HookTapTest, TakesTheTapsOfItsStateAndAbilities) {
  const TapCase c = GetParam();
  Hook* hook = restingHook();
  hook->setCanRecall(c.canRecall);
  // The state is set directly and not by a tap, because taps are what is being tested. A swinging
  // hook needs nothing, as restingHook leaves it so.
  if (c.state == HOOK_DROP) hook->dropHook();
  if (c.state == HOOK_PULL) hook->pullHook();
  const float length = hook->getLength();
  EXPECT_EQ(hook->onTouchHandler(), c.used);
  EXPECT_EQ(hook->getHookState(), c.stateAfter);
  // A tap only changes the state; the rope's length changes with the frames.
  EXPECT_FLOAT_EQ(hook->getLength(), length);
}

// A swinging hook takes a tap with or without the ability to recall. Once it has left, only a hook
// that can recall takes one.
INSTANTIATE_TEST_SUITE_P(States, HookTapTest,
                         ::testing::Values(TapCase{HOOK_SWING, false, true, HOOK_DROP},
                                           TapCase{HOOK_SWING, true, true, HOOK_DROP},
                                           TapCase{HOOK_DROP, false, false, HOOK_DROP},
                                           TapCase{HOOK_DROP, true, true, HOOK_PULL},
                                           TapCase{HOOK_PULL, false, false, HOOK_PULL},
                                           TapCase{HOOK_PULL, true, true, HOOK_PULL}),
                         ovtest::CaseName());

TEST_F(HookTest, ARecalledHookShowsTheClosedClaw) {
  Hook* hook = restingHook();
  hook->setCanRecall(true);
  // The first tap sends the hook out, and the one after five frames calls it back.
  hook->onTouchHandler();
  steps(5);
  hook->onTouchHandler();
  EXPECT_EQ(hook->getClaw()->getSpriteFrame(), frame("car0_hook_hold.png"));
}

TEST_F(HookTest, PullEndCallsTheOwnerOnceThenSwingsFromTheLengthItEndedAt) {
  Hook* hook = restingHook(568.0f, 640.0f);
  hook->dropHook();
  steps(10);
  hook->pullHook();
  // A positive result means the swing was reached, so the checks below look at the very frame on
  // which the pull ended.
  const int frames = stepsUntil(hook, HOOK_SWING);
  ASSERT_GT(frames, 0);
  EXPECT_EQ(owner.pullEnds, 1);
  EXPECT_EQ(owner.lastHook, hook);
  EXPECT_EQ(hook->getClaw()->getSpriteFrame(), frame("car0_hook_normal.png"));
  // Ten steps out and ten back leave the rope a rounding error from its rest length, never
  // snapped to it; the swing places the claw at the rest length all the same.
  const float endLength = hook->getLength();
  EXPECT_LE(endLength, kRest);
  EXPECT_NEAR(endLength, kRest, 1e-3);
  steps(1);
  // The swing that follows must not report the end of the pull a second time, nor touch the
  // length.
  EXPECT_EQ(owner.pullEnds, 1);
  EXPECT_FLOAT_EQ(hook->getLength(), endLength);
  hook->dropHook();
  steps(1);
  // The next flight grows from the length left over, so the expected value starts from endLength
  // and not from kRest.
  EXPECT_FLOAT_EQ(hook->getLength(),
                  HookMotion::ropeLength(endLength, 0.0f, 1.0f, kWindowHeight, kFrame, true));
}

TEST_F(HookTest, HoldingASecondItemDiscardsTheFirstAndCountsOneHeldItem) {
  Hook* hook = restingHook();
  // The test's own references keep both items alive after the hook has let them go, so their flags
  // can still be read.
  ov::RefPtr<ItemCatch> first = addItem(300.0f, 200.0f, ITEM_VALUABLE, 50, 40);
  ov::RefPtr<ItemCatch> second = addItem(400.0f, 200.0f, ITEM_STONE, 25, 250);
  hook->holdItem(first.get());
  EXPECT_EQ(data()->heldItemCount, 1);
  EXPECT_FALSE(first->onMap);
  EXPECT_EQ(first->getParent(), hook->getClaw());
  hook->holdItem(second.get());
  // The count goes down for the discarded item and up for the new one; counting only the catch
  // would give 2.
  EXPECT_EQ(data()->heldItemCount, 1);
  EXPECT_TRUE(first->removed);
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(hook->getCatchedItem(), second.get());
  EXPECT_EQ(second->getTag(), HOOK_ITEM_TAG);
  EXPECT_EQ(second->getLocalZOrder(), -1);
  // The weight is that of the second item alone, not 40 + 250.
  EXPECT_FLOAT_EQ(hook->getLoadWeight(), 250.0f);
  // Holding nothing is ignored: it does not empty the hook.
  hook->holdItem(nullptr);
  EXPECT_EQ(hook->getCatchedItem(), second.get());
}

TEST_F(HookTest, ConsumingTheLoadMarksItRemovedAndEmptiesTheHook) {
  Hook* hook = restingHook();
  ov::RefPtr<ItemCatch> item = addItem(300.0f, 200.0f, ITEM_VALUABLE, 50, 80);
  hook->holdItem(item.get());
  // Consuming differs from letting go: the item is marked removed and does not return to the map.
  hook->dropGoods();
  EXPECT_TRUE(item->removed);
  EXPECT_EQ(item->getParent(), nullptr);
  EXPECT_FALSE(hook->isHoldItem());
  EXPECT_EQ(data()->heldItemCount, 0);
  EXPECT_FLOAT_EQ(hook->getLoadWeight(), 0.0f);
  // The second call must leave the count alone; taking one off again would make it -1.
  hook->dropGoods();
  EXPECT_EQ(data()->heldItemCount, 0) << "an empty hook has nothing to consume";
}

TEST_F(HookTest, ALoadLetGoWhileReelingInFallsBelowTheClawAndTheHookComesBackEmptyAtFullSpeed) {
  Hook* hook = restingHook(568.0f, 640.0f);
  hook->setCanRecall(true);
  hook->dropHook();
  // One second of flight puts about 128 points of rope out, enough to be still reeling in when the
  // load is let go.
  steps(60);
  ov::RefPtr<ItemCatch> stone = addItem(568.0f, 400.0f, ITEM_STONE, 25, 250);
  hook->holdItem(stone.get());
  hook->pullHook();
  steps(1);
  // Read after the frame and before the tap, because the place where the stone falls is measured
  // from the claw at this moment.
  const ov::Vec2 claw = hook->getHookPoint();
  // With a load on the hook, a tap while reeling in lets the load go and is reported as used.
  EXPECT_TRUE(hook->onTouchHandler());
  EXPECT_TRUE(stone->onMap);
  EXPECT_TRUE(stone->backToMap);
  EXPECT_FALSE(stone->removed);
  EXPECT_EQ(stone->getParent(), nullptr) << "the play field takes it back on its next frame";
  EXPECT_NEAR(stone->getPositionX(), claw.x, 1e-3);
  // The stone is put down 1.1 claw heights under the claw's anchor.
  EXPECT_NEAR(stone->getPositionY(), claw.y - 1.1f * kClawHeight, 1e-3);
  EXPECT_EQ(data()->heldItemCount, 0);

  // With the stone a frame reels in about 0.36 points; without it the very next frame must make
  // the full 2.13.
  const float before = hook->getLength();
  steps(1);
  EXPECT_NEAR(before - hook->getLength(), kEmptyStep, 1e-4);
  ASSERT_GT(stepsUntil(hook, HOOK_SWING), 0);
  EXPECT_EQ(owner.pullEnds, 1);
  // The owner still hears of the end of the pull, but finds no load to take.
  EXPECT_EQ(owner.loadAtPullEnd, nullptr);
}

TEST_F(HookTest, ResetSwingsStraightDownEmptyFromTheRestLength) {
  Hook* hook = restingHook(568.0f, 640.0f);
  // Swings 40 degrees to the left first, and the flight then lengthens the rope, so that reset has
  // an angle, a length, a load and a state to undo.
  steps(20);
  hook->dropHook();
  steps(20);
  ov::RefPtr<ItemCatch> item = addItem(300.0f, 200.0f, ITEM_VALUABLE, 50, 80);
  hook->holdItem(item.get());
  hook->pullHook();
  hook->reset();
  EXPECT_EQ(hook->getHookState(), HOOK_SWING);
  EXPECT_FLOAT_EQ(hook->getAngle(), 0.0f);
  EXPECT_TRUE(hook->isSwingForward());
  EXPECT_FLOAT_EQ(hook->getLength(), kRest);
  EXPECT_FLOAT_EQ(hook->getLoadWeight(), 0.0f);
  EXPECT_FALSE(hook->isHoldItem());
  EXPECT_EQ(hook->getClaw()->getSpriteFrame(), frame("car0_hook_normal.png"));
  EXPECT_EQ(data()->heldItemCount, 1) << "the level reset clears the count, not the hook";
}

TEST_F(HookTest, CheckRectIsSixtyPercentOfTheClawCentredOnItsAnchorInWorldPoints) {
  Hook* hook = restingHook(500.0f, 400.0f);
  // The margin of 0.3 on each side of the anchor makes up the 60 percent. The rectangle is in
  // world points, so the hook's own place is already in it: 400 - 42.67 = 357.33 for the height of
  // its centre.
  const ov::Rect rect = hook->getCheckRect();
  const ov::Vec2 point = hook->getHookPoint();
  EXPECT_FLOAT_EQ(point.x, 500.0f);
  EXPECT_FLOAT_EQ(point.y, 400.0f - kRest);
  EXPECT_FLOAT_EQ(rect.origin.x, point.x - 0.3f * kClawWidth);
  EXPECT_FLOAT_EQ(rect.origin.y, point.y - 0.3f * kClawHeight);
  EXPECT_FLOAT_EQ(rect.size.width, 0.6f * kClawWidth);
  EXPECT_FLOAT_EQ(rect.size.height, 0.6f * kClawHeight);
}

// The item's place is its centre: 20 points wide at x 522, it begins at 512, just where the
// rectangle ends.
struct EdgeContactCase {
  const char* what;
  float itemX;
  float itemY;
  bool caught;
};

void PrintTo(const EdgeContactCase& c, std::ostream* out) {
  *out << c.what;
}

class HookCatchEdgeTest : public HookTest, public ::testing::WithParamInterface<EdgeContactCase> {};

TEST_P(HookCatchEdgeTest, AnItemSharingOnlyAnEdgeWithTheCatchRectangleIsNotTouched) {
  // The claw's anchor is at (500, 357.33); the catch rectangle in whole points, as the play
  // field asks, is x 488..512 and y 348..366. The test items are 20 x 20.
  const EdgeContactCase c = GetParam();
  Hook* hook = restingHook(500.0f, 400.0f);
  ov::RefPtr<ItemCatch> item = addItem(c.itemX, c.itemY, ITEM_VALUABLE, 10, 10);
  const ov::Rect r = hook->getCheckRect();
  // Cut to whole numbers before the test, which is what puts the edges on exact points and makes a
  // shared edge possible.
  EXPECT_EQ(item->checkCollision(static_cast<int>(r.origin.x), static_cast<int>(r.origin.y),
                                 static_cast<int>(r.size.width), static_cast<int>(r.size.height)),
            c.caught)
      << c.what;
}

// Each side has a case that only meets the edge, and the left, right and bottom also have one that
// overlaps by a point: at x 521 the item begins at 511, inside 512.
INSTANTIATE_TEST_SUITE_P(
    SharedEdges, HookCatchEdgeTest,
    ::testing::Values(EdgeContactCase{"left edge on the rectangle's right", 522.0f, 357.0f, false},
                      EdgeContactCase{"one point over the right", 521.0f, 357.0f, true},
                      EdgeContactCase{"right edge on the rectangle's left", 478.0f, 357.0f, false},
                      EdgeContactCase{"one point over the left", 479.0f, 357.0f, true},
                      EdgeContactCase{"bottom edge on the rectangle's top", 500.0f, 376.0f, false},
                      EdgeContactCase{"top edge on the rectangle's bottom", 500.0f, 338.0f, false},
                      EdgeContactCase{"one point under the bottom", 500.0f, 339.0f, true}),
    ovtest::CaseName());

TEST_F(HookTest, PausedHookStandsStillAndGoesOnWhereItStoppedWhenResumed) {
  Hook* hook = restingHook();
  steps(10);
  hook->pause();
  steps(10);
  // Ten frames of 2 degrees were swung before the pause, and the ten during it add nothing.
  EXPECT_FLOAT_EQ(hook->getAngle(), 20.0f);
  EXPECT_TRUE(hook->getClaw()->isPaused());
  EXPECT_TRUE(hook->getRope()->isPaused());
  hook->resume();
  steps(1);
  // Only one frame's 2 degrees are added, so the time spent paused is not made up.
  EXPECT_FLOAT_EQ(hook->getAngle(), 22.0f);
  EXPECT_FALSE(hook->getClaw()->isPaused());
}

TEST_F(HookTest, EachVehicleShowsItsOwnClawFrames) {
  for (int vehicle = 0; vehicle < 6; ++vehicle) {
    Hook* hook = addHook(100.0f, 500.0f, vehicle);
    const std::string stem = "car" + std::to_string(vehicle) + "_hook_";
    EXPECT_EQ(hook->getClaw()->getSpriteFrame(), frame((stem + "normal.png").c_str()));
    // The closed claw must show at once, as no frame is played between the call and the check.
    hook->pullHook();
    EXPECT_EQ(hook->getClaw()->getSpriteFrame(), frame((stem + "hold.png").c_str()));
    EXPECT_EQ(hook->getHookIndex(), vehicle);
  }
}

}  // namespace

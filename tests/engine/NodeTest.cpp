// The scene graph: enter/exit order, draw order by z, cascading opacity and colour, transforms
// and the space conversions and hit tests built on them.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestSupport.h"
#include "engine/action/MoveBy.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

namespace {

using ovtest::EngineTest;
using ovtest::RecordingNode;

// Builds small node trees by hand and compares order, transforms and counters with values worked
// out beforehand. Drawing tests need no stage: they call visit on a root with an identity
// transform, and RecordingNode writes each call into the fixture's shared log, so the log's order
// is the result. Tests of entry, actions and schedules put nodes under a running scene and advance
// it with steps(n), where a 60 unit, one second move covers one unit a step. A node that must
// outlive its removal from a parent is held by retain or a RefPtr.
class NodeTest : public EngineTest {};

// Compares each component within 1e-4, because rotated and scaled points come out of float
// arithmetic and seldom match a literal exactly. Both checks are non-fatal, so a wrong point
// reports x and y together.
void expectNear(ov::Vec2 actual, ov::Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// The whole tree is built before the scene runs, so nothing enters early and one entry has to walk
// down from parent to child. Removing the parent then has to walk the other way.
TEST_F(NodeTest, EnterRunsParentFirstAndExitRunsChildrenFirst) {
  ov::Scene* scene = ov::Scene::create();
  auto* parent = RecordingNode::create("parent", &log);
  parent->addChild(RecordingNode::create("child", &log));
  scene->addChild(parent);
  director()->runWithScene(scene);
  director()->step(0.0f);
  scene->removeChild(parent);
  EXPECT_EQ(log,
            (std::vector<std::string>{"parent.enter", "child.enter", "child.exit", "parent.exit"}));
}

// There is no step between addChild and the checks, so the entry has to happen inside addChild
// itself.
TEST_F(NodeTest, ChildAddedToRunningParentEntersAtOnce) {
  ov::Scene* scene = runScene();
  auto* child = RecordingNode::create("late", &log);
  scene->addChild(child);
  EXPECT_TRUE(child->isRunning());
  EXPECT_EQ(log, (std::vector<std::string>{"late.enter"}));
}

// Sorted by z the children are e (-2), b (-1), c (0), then a and d (both 1). The root draws itself
// between -1 and 0, and a stays ahead of d because it was added first.
TEST_F(NodeTest, DrawsNegativeZFirstThenItselfThenTheRestInArrivalOrder) {
  auto* root = RecordingNode::create("root", &log);
  // The root gets no parent to own it, so the test takes a reference here and gives it back with
  // the release at the end.
  root->retain();
  root->addChild(RecordingNode::create("a", &log), 1);
  root->addChild(RecordingNode::create("b", &log), -1);
  root->addChild(RecordingNode::create("c", &log), 0);
  root->addChild(RecordingNode::create("d", &log), 1);
  root->addChild(RecordingNode::create("e", &log), -2);
  ovtest::CountingRenderer renderer;
  root->visit(renderer, ov::AffineTransform::identity(), false);
  EXPECT_EQ(log, (std::vector<std::string>{"e.draw", "b.draw", "root.draw", "c.draw", "a.draw",
                                           "d.draw"}));
  root->release();
}

TEST_F(NodeTest, ReorderedChildComesLastAmongItsNewZ) {
  ov::Node* root = ov::Node::create();
  ov::Node* first = ov::Node::create();
  ov::Node* second = ov::Node::create();
  root->addChild(first);
  root->addChild(second);
  // Setting a z counts as a new arrival even though it leaves first level with second, so first
  // moves behind it.
  first->setLocalZOrder(0);
  EXPECT_EQ(root->getChildren(), (std::vector<ov::Node*>{second, first}));
  // Neither child was given a tag, so the lookup depends on the child order and returns the one
  // now in front.
  EXPECT_EQ(root->getChildByTag(ov::Node::INVALID_TAG), second);
}

// A refused addChild must leave both sides as they were, so the checks look at the parent links
// and the child count after all three attempts.
TEST_F(NodeTest, RefusesAChildThatHasAParentOrWouldCloseALoop) {
  ov::Node* root = ov::Node::create();
  ov::Node* child = ov::Node::create();
  root->addChild(child);
  ov::Node::create()->addChild(child);
  // The root has no parent of its own, so only the check for a loop can refuse this call.
  child->addChild(root);
  child->addChild(child);
  EXPECT_EQ(child->getParent(), root);
  EXPECT_EQ(root->getParent(), nullptr);
  EXPECT_EQ(child->getChildrenCount(), 0u);
}

TEST_F(NodeTest, HiddenNodeDrawsNeitherItselfNorItsChildren) {
  auto* root = RecordingNode::create("root", &log);
  auto* hidden = RecordingNode::create("hidden", &log);
  hidden->addChild(RecordingNode::create("inside", &log));
  // Only the outer node is hidden. The child inside keeps its own visible flag, so its absence
  // from the log shows that visit stops at the hidden node.
  hidden->setVisible(false);
  root->addChild(hidden);
  ovtest::CountingRenderer renderer;
  root->visit(renderer, ov::AffineTransform::identity(), false);
  EXPECT_EQ(log, (std::vector<std::string>{"root.draw"}));
}

// A displayed value is the node's own value times its parent's displayed value over 255, worked
// out for opacity and for each colour channel.
TEST_F(NodeTest, OpacityAndColourMultiplyDownTheTree) {
  ov::Node* root = ov::Node::create();
  ov::Node* mid = ov::Node::create();
  ov::Node* leaf = ov::Node::create();
  root->addChild(mid);
  mid->addChild(leaf);
  root->setOpacity(128);
  mid->setOpacity(128);
  leaf->setColor({255, 128, 0});
  // The root's colour is set after the leaf's, so the change has to travel down two levels to
  // reach a leaf that already has a colour.
  root->setColor({128, 255, 255});
  EXPECT_EQ(mid->getDisplayedOpacity(), 64);   // 128 * 128 / 255
  EXPECT_EQ(leaf->getDisplayedOpacity(), 64);  // own 255
  // The node's own opacity stays apart from the displayed one, so a parent's fade never overwrites
  // it.
  EXPECT_EQ(leaf->getOpacity(), 255);
  // Red is 255 * 128 / 255 = 128, green is 128 * 255 / 255 = 128, and blue stays 0.
  EXPECT_EQ(leaf->getDisplayedColor(), (ov::Color3B{128, 128, 0}));
  // A child added later takes the cascade at once.
  ov::Node* late = ov::Node::create();
  late->setOpacity(255);
  leaf->addChild(late);
  EXPECT_EQ(late->getDisplayedOpacity(), 64);
}

TEST_F(NodeTest, ColourLayerKeepsItsFillToItselfButPassesItsParentsFadeOn) {
  ov::Node* root = ov::Node::create();
  ov::LayerColor* dim = ov::LayerColor::create({0, 0, 0, 160});
  ov::Node* button = ov::Node::create();
  root->addChild(dim);
  dim->addChild(button);
  EXPECT_EQ(dim->getDisplayedOpacity(), 160);
  // The layer's own 160 stops at the layer: the button sees the root's full 255. Likewise the
  // layer's black fill would turn the button black if it were passed on.
  EXPECT_EQ(button->getDisplayedOpacity(), 255);
  EXPECT_EQ(button->getDisplayedColor(), ov::Color3B::white());
  root->setOpacity(128);
  // The root's fade passes through the layer without being multiplied by 160, which would have
  // given about 80.
  EXPECT_EQ(button->getDisplayedOpacity(), 128);
  // Switching the cascade on has to reach children already attached. The layer shows 160 * 128 /
  // 255, about 80, and the button must now show the same.
  dim->setCascadeOpacityEnabled(true);
  EXPECT_EQ(button->getDisplayedOpacity(), dim->getDisplayedOpacity());
}

TEST_F(NodeTest, TransformAppliesAnchorScaleClockwiseRotationAndPosition) {
  ov::Node* node = ov::Node::create();
  node->setContentSize({20, 10});
  node->setAnchorPoint({0.5f, 0.5f});
  node->setScale(2.0f);
  node->setRotation(90.0f);
  node->setPosition(100, 50);
  // The corner (0, 0) sits (-10, -5) from the anchor, scaled to (-20, -10), turned a quarter
  // clockwise to (-10, 20).
  expectNear(node->convertToWorldSpace({0, 0}), {90, 70});
  // The AR variant measures from the anchor point, so (0, 0) is the node's position itself.
  expectNear(node->convertToWorldSpaceAR({0, 0}), {100, 50});
  // The 20 x 10 box doubles to 40 x 20, and the quarter turn swaps its sides to 20 x 40.
  const ov::Rect box = node->getBoundingBox();
  EXPECT_NEAR(box.size.width, 20.0f, 1e-4f);
  EXPECT_NEAR(box.size.height, 40.0f, 1e-4f);
}

TEST_F(NodeTest, ConvertToNodeSpaceUndoesTheWholeChain) {
  ov::Node* parent = ov::Node::create();
  parent->setPosition(10, 20);
  // The unequal scale combined with the child's rotation makes the order of the steps matter, so
  // an inverse that undoes them in the wrong order fails the round trip.
  parent->setScale(0.5f, 2.0f);
  ov::Node* child = ov::Node::create();
  child->setPosition(4, 4);
  child->setRotation(30.0f);
  parent->addChild(child);
  const ov::Vec2 local(7, -3);
  expectNear(child->convertToNodeSpace(child->convertToWorldSpace(local)), local);
  // The parent scales before it moves: (10 + 4 * 0.5, 20 + 4 * 2) is (12, 28).
  expectNear(parent->convertToWorldSpace({4, 4}), {12, 28});
  // Moving the parent moves the child's world transform too (no stale cache).
  parent->setPosition(0, 0);
  expectNear(child->convertToWorldSpace({0, 0}), {2, 8});
}

TEST_F(NodeTest, HitTestOnARotatedChildOfAStretchedParentFindsTheTurnedBox) {
  ov::Node* parent = ov::Node::create();
  parent->setPosition(100, 100);
  parent->setScale(2.0f, 1.0f);
  ov::Node* child = ov::Node::create();
  child->setContentSize({20, 10});
  child->setAnchorPoint({0, 0});
  child->setPosition(10, 0);
  child->setRotation(90.0f);  // clockwise: the box hangs below its origin
  parent->addChild(child);
  // Child (x, y) lands on world (120 + 2y, 100 - x): the box covers [120, 140] x [80, 100].
  expectNear(child->convertToNodeSpace({130, 90}), {10, 5});
  struct Probe {
    ov::Vec2 world;
    bool inside;
  };
  // In the child's own space the first two probes are (1, 2.5) and (19, 9.5), both inside 20 x 10.
  // The next two miss by one unit at x = -1 and by half a unit at y = 10.5, and the last lands on
  // (-10, -5).
  const Probe probes[] = {
      {{125, 99}, true},  {{139, 81}, true},   {{130, 101}, false},
      {{141, 90}, false}, {{110, 110}, false},  // where a counter-clockwise turn would put it
  };
  // The box stays upright in the child's space and the point is brought to it, so a plain
  // rectangle test works for a turned and stretched node.
  const ov::Rect box(0, 0, 20, 10);
  for (const Probe& p : probes) {
    EXPECT_EQ(box.containsPoint(child->convertToNodeSpace(p.world)), p.inside)
        << p.world.x << "," << p.world.y;
  }
}

TEST_F(NodeTest, DrawGetsAFreshWorldTransformAfterAnAncestorMovedWhileItWasHidden) {
  // Keeps the x translation of the transform handed to draw. The -1 start value can't be mistaken
  // for either expected result.
  struct Probe : ov::Node {
    void draw(ov::Renderer&, const ov::AffineTransform& world) override { x = world.tx; }
    float x = -1.0f;
  };
  ov::Node* root = ov::Node::create();
  ov::Node* mid = ov::Node::create();
  auto* probe = ov::create<Probe>();
  root->addChild(mid);
  mid->addChild(probe);
  probe->setPosition(1, 0);
  ovtest::CountingRenderer renderer;
  root->visit(renderer, ov::AffineTransform::identity(), false);
  EXPECT_FLOAT_EQ(probe->x, 1.0f);
  mid->setVisible(false);
  root->setPosition(10, 0);
  // The root has moved, but this visit stops at the hidden mid, so the probe is not drawn and
  // keeps its old x.
  root->visit(renderer, ov::AffineTransform::identity(), false);
  mid->setVisible(true);
  // Nothing has moved since the last visit. A node that refreshed only on a move seen in the
  // current visit would still report 1 here instead of 10 + 1.
  root->visit(renderer, ov::AffineTransform::identity(), false);
  EXPECT_FLOAT_EQ(probe->x, 11.0f);
}

TEST_F(NodeTest, LayerFillsTheDesignAreaAndScalesAboutItsCentre) {
  ov::Layer* layer = ov::Layer::create();
  EXPECT_EQ(layer->getContentSize(), (ov::Size{1136, 640}));
  // At full scale the layer's corner lies on the world origin, so the centre pivot does not shift
  // the layer.
  expectNear(layer->convertToWorldSpace({0, 0}), {0, 0});
  // A zero scale shrinks the box to the pivot itself, which must be half the design area: 1136 / 2
  // = 568 and 640 / 2 = 320.
  layer->setScale(0.0f);
  const ov::Rect box = layer->getBoundingBox();
  expectNear(box.origin, {568, 320});
  EXPECT_EQ(box.size, (ov::Size{0, 0}));
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsActionsForTheNextEntry) {
  ov::Scene* scene = runScene();
  ov::Node* node = ov::Node::create();
  // The test's own reference keeps the node alive while it has no parent.
  node->retain();
  scene->addChild(node);
  node->runAction(ov::MoveBy::create(1.0f, {60, 0}));
  steps(10);
  scene->removeChild(node, false);
  steps(10);  // off stage: paused
  EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f);
  scene->addChild(node);
  steps(10);
  EXPECT_FLOAT_EQ(node->getPositionX(), 20.0f);
  scene->removeChild(node, true);
  // The move has run for only 20 of its 60 frames, so the count is zero because of the cleanup and
  // not because the action had finished.
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  node->release();
}

TEST_F(NodeTest, RemovalWithCleanupStopsTheWholeSubtreeForGood) {
  ov::Scene* scene = runScene();
  // The RefPtr keeps the parent, and through it the child, alive between the removal and the
  // second addChild.
  ov::RefPtr<ov::Node> parent(ov::Node::create());
  ov::Node* child = ov::Node::create();
  parent->addChild(child);
  scene->addChild(parent.get());
  int ticks = 0;
  child->schedule([&](float) { ++ticks; }, "tick");
  child->runAction(ov::MoveBy::create(1.0f, {60, 0}));
  steps(2);
  // Cleanup is asked for on the parent, while the schedule and the action belong to the child, so
  // it has to go down the subtree.
  scene->removeChild(parent.get(), true);
  scene->addChild(parent.get());  // coming back on stage revives nothing
  steps(5);
  EXPECT_EQ(ticks, 2);
  EXPECT_FLOAT_EQ(child->getPositionX(), 2.0f);
  EXPECT_FALSE(child->isScheduled("tick"));
  EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeTest, PausingANodeDoesNotPauseItsChildren) {
  ov::Scene* scene = runScene();
  ov::Node* parent = ov::Node::create();
  ov::Node* child = ov::Node::create();
  parent->addChild(child);
  scene->addChild(parent);
  parent->runAction(ov::MoveBy::create(1.0f, {60, 0}));
  child->runAction(ov::MoveBy::create(1.0f, {60, 0}));
  parent->pause();
  steps(6);
  EXPECT_FLOAT_EQ(parent->getPositionX(), 0.0f);
  EXPECT_FLOAT_EQ(child->getPositionX(), 6.0f);
  parent->resume();
  steps(6);
  // The move goes on from where it was paused: the six paused frames are not made up, so it stands
  // at 6 and not 12.
  EXPECT_FLOAT_EQ(parent->getPositionX(), 6.0f);
}

TEST_F(NodeTest, ExplicitPauseLastsThroughLeavingAndReEnteringTheStage) {
  ov::Scene* scene = runScene();
  ov::RefPtr<ov::Node> node(ov::Node::create());
  scene->addChild(node.get());
  node->runAction(ov::MoveBy::create(1.0f, {60, 0}));
  node->pause();
  // Cleanup is off because it would drop the action that the later checks wait for.
  scene->removeChild(node.get(), false);
  // Entering the stage lifts the pause that leaving it caused, but must not lift the one asked for
  // by the pause call above.
  scene->addChild(node.get());
  steps(6);
  EXPECT_TRUE(node->isPaused());
  EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f);
  node->resume();
  steps(6);
  EXPECT_NEAR(node->getPositionX(), 6.0f, 1e-4f);
}

TEST_F(NodeTest, UpdateThatRemovesItsOwnNodeLeavesSiblingsRunning) {
  ov::Scene* scene = runScene();
  int siblingUpdates = 0;
  ov::Node* doomed = ov::Node::create();
  ov::Node* sibling = ov::Node::create();
  scene->addChild(doomed);
  scene->addChild(sibling);
  // The callback removes the node it belongs to while the frame's updates are being run. It
  // touches nothing after that call, which ends the scene's hold on the node.
  doomed->schedule([doomed](float) { doomed->removeFromParent(); }, "remove-self");
  sibling->schedule([&](float) { ++siblingUpdates; }, "count");
  steps(3);
  EXPECT_EQ(scene->getChildrenCount(), 1u);
  // The count of 3 includes the frame of the removal itself, so the sibling was not skipped when
  // the node before it went.
  EXPECT_EQ(siblingUpdates, 3);
}

TEST_F(NodeTest, ChildAddedDuringUpdateStartsItsSchedulesNextFrame) {
  ov::Scene* scene = runScene();
  int childTicks = 0;
  scene->scheduleOnce(
      [&](float) {
        ov::Node* child = ov::Node::create();
        scene->addChild(child);
        child->schedule([&](float) { ++childTicks; }, "tick");
      },
      0.0f, "spawn");
  // The zero delay makes the spawn run in this step. The child's schedule is added during that
  // same update and must wait, so two more steps give exactly two ticks.
  steps(1);
  EXPECT_EQ(childTicks, 0);
  steps(2);
  EXPECT_EQ(childTicks, 2);
}

}  // namespace

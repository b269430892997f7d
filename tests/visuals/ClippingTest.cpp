// Clipping nodes and the scroll view: nested scissors intersect and are restored in order, the
// content offset and its animation, and the view's own drag handling (which can be switched off).
#include <gtest/gtest.h>

#include "VisualsTestSupport.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/ClippingRectNode.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"

namespace {

// The anchor is the lower-left corner, so a block's position is its corner. Each call makes a
// texture of its own.
ov::Sprite* block() {
  auto* sprite = ov::Sprite::createWithTexture(ov::Texture::createEmpty(10, 10));
  sprite->setAnchorPoint({0, 0});
  return sprite;
}

// The fixture is also the view's delegate and counts its scroll notices. The window covers x 100
// to 300 and y 100 to 200, over content 600 wide, so a limited offset runs from 0 down to 200 -
// 600 = -400.
class ScrollViewTest : public ovtest::VisualsTest, public ov::ScrollViewDelegate {
 protected:
  void SetUp() override {
    VisualsTest::SetUp();
    scene_ = runScene();
    auto* content = ov::Node::create();
    content->setContentSize({600, 100});
    view_ = ov::ScrollView::create({200, 100}, content);
    view_->setPosition(100, 100);
    view_->setDirection(ov::ScrollView::Direction::Horizontal);
    view_->setDelegate(this);
    scene_->addChild(view_);
    countTouchesBehind(touchesBehind_);
  }
  void scrollViewDidScroll(ov::ScrollView*) override { ++scrolls_; }
  // A whole gesture of finger 1 with a single move: before any limit the offset changes by to -
  // from.
  void drag(ov::Vec2 from, ov::Vec2 to) {
    dispatcher()->touchBegan(1, from);
    dispatcher()->touchMoved(1, to);
    dispatcher()->touchEnded(1, to);
  }

  ov::Scene* scene_ = nullptr;
  ov::ScrollView* view_ = nullptr;
  int scrolls_ = 0;
  int touchesBehind_ = 0;
};

TEST_F(ScrollViewTest, NestedClipsIntersectAndEachPopRestoresTheOuterClip) {
  // The view leaves the scene here because it is added again below, under the outer clip.
  scene_->removeAllChildren();
  auto* outer = ov::ClippingRectNode::create({0, 0, 400, 300});
  outer->setPosition(100, 100);
  scene_->addChild(outer);
  outer->addChild(block());  // A: the outer clip only
  view_->setPosition(50, 50);
  view_->setScale(0.5f);  // scaled about its lower-left corner
  view_->setAnchorPoint({0, 0});
  view_->getContainer()->addChild(block());  // B: inside both
  outer->addChild(view_);
  ov::Sprite* after = block();
  outer->addChild(after);     // C: the outer clip again
  scene_->addChild(block());  // D: no clip
  // Batches come in drawing order, A to D. The view's corner is 100 + 50 = 150 on both axes, and
  // its 200 x 100 window at half scale is 100 x 50, which lies wholly inside the outer clip.
  const auto& batches = drawFrame();
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_EQ(batches[0].clip, ov::Rect(100, 100, 400, 300));
  EXPECT_EQ(batches[1].clip, ov::Rect(150, 150, 100, 50));
  EXPECT_EQ(batches[2].clip, ov::Rect(100, 100, 400, 300));
  EXPECT_EQ(batches[3].clip, std::nullopt);
}

// Both offsets lie outside the -400 to 0 that dragging allows, and each call notifies the delegate
// once.
TEST_F(ScrollViewTest, SettingTheOffsetMovesTheContainerWithoutLimits) {
  view_->setContentOffset({-2406, 0});
  EXPECT_EQ(view_->getContentOffset(), ov::Vec2(-2406, 0));
  view_->setContentOffset({802, 0});  // a pager may park its cards right of the window
  EXPECT_EQ(view_->getContentOffset(), ov::Vec2(802, 0));
  EXPECT_EQ(scrolls_, 2);
}

// The duration of 0.15 s takes nine steps of 1/60 s, and the movement is linear: after four steps
// the offset is -802 * 4 / 9, about -356.4.
TEST_F(ScrollViewTest, AnimatedOffsetArrivesOnTheFrameThatCompletesTheDuration) {
  view_->setContentOffsetInDuration({-802, 0}, 0.15f);
  steps(4);
  EXPECT_NEAR(view_->getContentOffset().x, -802.0f * 4 / 9, 1e-2);
  steps(4);
  EXPECT_TRUE(view_->isAnimating());
  steps(1);
  EXPECT_EQ(view_->getContentOffset(), ov::Vec2(-802, 0));
  EXPECT_FALSE(view_->isAnimating());
  // One notice for each animated frame, and none once the offset has arrived.
  EXPECT_EQ(scrolls_, 9);
  steps(3);
  EXPECT_EQ(scrolls_, 9);
}

// Ten steps would outlast the 0.1 s animation, but paused time does not count: after resuming it
// still needs its full six steps.
TEST_F(ScrollViewTest, AnimationHoldsWhileTheViewIsPaused) {
  view_->setContentOffsetInDuration({-100, 0}, 0.1f);
  view_->pause();
  steps(10);
  EXPECT_EQ(view_->getContentOffset(), ov::Vec2(0, 0));
  view_->resume();
  steps(6);
  EXPECT_EQ(view_->getContentOffset(), ov::Vec2(-100, 0));
}

TEST_F(ScrollViewTest, DraggingFollowsTheAllowedAxisAndStaysWithinTheContent) {
  // The finger also moves 20 upwards, which a horizontal view ignores.
  drag({250, 150}, {200, 170});
  EXPECT_EQ(view_->getContentOffset(), ov::Vec2(-50, 0));
  // From -50 the finger asks for -50 - 750 = -800, which is held at -400. The next drag asks for
  // -400 + 750 = 350 and is held at 0.
  drag({250, 150}, {-500, 150});
  EXPECT_EQ(view_->getContentOffset(), ov::Vec2(-400, 0));  // 600 of content in a 200 view
  drag({150, 150}, {900, 150});
  EXPECT_EQ(view_->getContentOffset(), ov::Vec2(0, 0));
  EXPECT_EQ(touchesBehind_, 0);
}

TEST_F(ScrollViewTest, ANewFingerTakesOverADragWhoseEndNeverArrived) {
  dispatcher()->touchBegan(1, {250, 150});
  view_->pause();  // the end of touch 1 is lost while the view is paused
  dispatcher()->touchEnded(1, {250, 150});
  view_->resume();
  // The new touch reuses id 1. The offset of -20 is measured from where this touch began.
  drag({250, 150}, {230, 150});
  EXPECT_EQ(view_->getContentOffset(), ov::Vec2(-20, 0));
}

// The offset may pass the edge by the full 30 of the drag, and after release it is back at 0
// within nine steps.
TEST_F(ScrollViewTest, BounceableViewOvershootsAndSpringsBack) {
  view_->setBounceable(true);
  drag({150, 150}, {180, 150});
  EXPECT_EQ(view_->getContentOffset(), ov::Vec2(30, 0));
  steps(9);
  EXPECT_EQ(view_->getContentOffset(), ov::Vec2(0, 0));
}

// The first drag starts at x = 50, left of the window's edge at 100. The second starts inside it,
// but with touch switched off.
TEST_F(ScrollViewTest, TouchesOutsideTheViewOrWithTouchOffAreLeftToOthers) {
  drag({50, 150}, {0, 150});
  view_->setTouchEnabled(false);
  drag({250, 150}, {200, 150});
  EXPECT_EQ(touchesBehind_, 2);
  EXPECT_EQ(view_->getContentOffset(), ov::Vec2(0, 0));
}

}  // namespace

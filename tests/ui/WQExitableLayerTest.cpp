// The modal panel: it blocks every touch beneath it from the moment it is on stage, dims the
// screen only once grown, and always ends removed with its dimming, however early it is quit.
#include <gtest/gtest.h>

#include "engine/input/EventDispatcher.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Layer.h"
#include "support/DataFixture.h"
#include "support/TouchInput.h"
#include "ui/WQExitableLayer.h"
#include "ui/WQExitableTags.h"

namespace {

class WQExitableLayerTest : public ovtest::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    scene_ = runEmptyScene();
    // The screen beneath: it counts every touch that reaches it.
    ov::Layer* screen = ov::Layer::create();
    auto* listener = ov::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](ov::Touch*, ov::Event*) {
      ++touchesBeneath_;
      return true;
    };
    ov::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, screen);
    scene_->addChild(screen);
  }

  // Opens a panel the way every screen does.
  WQExitableLayer* openPanel() {
    auto* panel = ov::create<WQExitableLayer>();
    scene_->addChild(panel, kExitableLayerZOrder, EXITABLE_LAYER_TAG);
    panel->onShow();
    return panel;
  }

  static void tap(ov::Vec2 where) { ovtest::tapAt(where); }

  ov::Scene* scene_ = nullptr;
  int touchesBeneath_ = 0;
};

TEST_F(WQExitableLayerTest, TouchesOnTheDimmedAreaReachNothingBeneathAndLeaveThePanelOpen) {
  WQExitableLayer* panel = openPanel();
  tap({20.0f, 20.0f});  // still growing
  steps(40);
  ASSERT_NE(panel->getChildByTag(EXITABLE_DIM_TAG), nullptr);
  tap({20.0f, 20.0f});
  tap({1100.0f, 600.0f});
  steps(1);
  EXPECT_EQ(touchesBeneath_, 0);
  EXPECT_EQ(scene_->getChildByTag(EXITABLE_LAYER_TAG), panel);
}

TEST_F(WQExitableLayerTest, DimsTheWholeScreenOnlyOnceFullyGrown) {
  WQExitableLayer* panel = openPanel();
  EXPECT_EQ(panel->getScale(), 0.0f);
  steps(29);
  EXPECT_EQ(panel->getChildByTag(EXITABLE_DIM_TAG), nullptr);
  steps(1);
  auto* dim = dynamic_cast<ov::LayerColor*>(panel->getChildByTag(EXITABLE_DIM_TAG));
  ASSERT_NE(dim, nullptr);
  EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
  EXPECT_EQ(dim->getOpacity(), WQExitableLayer::kDimAlpha);
  EXPECT_EQ(dim->getLocalZOrder(), kExitableDimZOrder);
  EXPECT_EQ(dim->getContentSize().width, 1136.0f);
  EXPECT_EQ(dim->getContentSize().height, 640.0f);
}

TEST_F(WQExitableLayerTest, QuittingWhileStillGrowingEndsWithPanelAndDimmingRemoved) {
  ov::RefPtr<WQExitableLayer> panel(openPanel());
  steps(10);
  panel->onQuit();
  steps(25);
  tap({20.0f, 20.0f});  // shrinking, the panel still blocks the screen
  EXPECT_EQ(touchesBeneath_, 0);
  panel->onQuit();  // a second quit during the shrink removes nothing twice
  steps(40);
  EXPECT_EQ(scene_->getChildByTag(EXITABLE_LAYER_TAG), nullptr);
  EXPECT_EQ(panel->getParent(), nullptr);
  EXPECT_EQ(panel->getChildByTag(EXITABLE_DIM_TAG), nullptr);
  // Gone from the stage, the panel no longer blocks the screen.
  tap({20.0f, 20.0f});
  EXPECT_EQ(touchesBeneath_, 1);
}

TEST_F(WQExitableLayerTest, QuitTakesTheDimmingAwayAtOnceAndCallsTheExitCallbackFirst) {
  struct Target : ov::Ref {
    void closed() { ++calls; }
    int calls = 0;
  };
  ov::RefPtr<Target> target(new Target);
  target->release();  // the RefPtr's reference is the only one
  WQExitableLayer* panel = openPanel();
  panel->setExitCallback(target.get(), static_cast<WQExitableLayer::ExitSelector>(&Target::closed));
  steps(31);
  panel->onQuit();
  EXPECT_EQ(target->calls, 1);
  EXPECT_EQ(panel->getChildByTag(EXITABLE_DIM_TAG), nullptr);
  EXPECT_EQ(scene_->getChildByTag(EXITABLE_LAYER_TAG), panel) << "shrinks before it goes";
}

}  // namespace

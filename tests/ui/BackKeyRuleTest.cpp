// The back key closes the topmost panel instead of leaving the screen; only its release counts.
#include <gtest/gtest.h>

#include "engine/input/EventDispatcher.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Layer.h"
#include "support/DataFixture.h"
#include "ui/BackKeyRule.h"
#include "ui/WQExitableLayer.h"
#include "ui/WQExitableNode.h"
#include "ui/WQExitableTags.h"

namespace {

// A panel over a level: a colour layer that can be closed through the exitable-node side.
class FakeGamePanel : public ov::LayerColor, public WQExitableNode {
 public:
  void onQuit() override { ++quits; }
  int quits = 0;
};

class BackKeyRuleTest : public ovtest::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    scene_ = runEmptyScene();
    owner_ = ov::Layer::create();
    scene_->addChild(owner_);
  }

  // The main menu's rule: close the open panel, else ask the platform for its exit view.
  void listenLikeTheMenu() {
    BackKeyRule::listen(owner_, [this] {
      if (!BackKeyRule::quitExitableLayer()) ++exitViewsAsked_;
    });
  }

  static void pressAndRelease(ov::KeyCode key) {
    ov::EventDispatcher* dispatcher = ov::Director::getInstance()->getEventDispatcher();
    dispatcher->keyPressed(key);
    dispatcher->keyReleased(key);
  }

  ov::Scene* scene_ = nullptr;
  ov::Layer* owner_ = nullptr;
  int exitViewsAsked_ = 0;
};

TEST_F(BackKeyRuleTest, OnTheMenuClosesTheOpenPanelWithoutAskingToExit) {
  listenLikeTheMenu();
  auto* panel = ov::create<WQExitableLayer>();
  scene_->addChild(panel, kExitableLayerZOrder, EXITABLE_LAYER_TAG);
  panel->onShow();
  steps(40);
  pressAndRelease(ov::KeyCode::Back);
  steps(40);
  EXPECT_EQ(scene_->getChildByTag(EXITABLE_LAYER_TAG), nullptr);
  EXPECT_EQ(exitViewsAsked_, 0);
  // A second press, with no panel left, asks for the exit view.
  pressAndRelease(ov::KeyCode::Back);
  EXPECT_EQ(exitViewsAsked_, 1);
}

TEST_F(BackKeyRuleTest, ReactsOnlyToTheReleaseOfTheBackKey) {
  listenLikeTheMenu();
  ov::EventDispatcher* dispatcher = ov::Director::getInstance()->getEventDispatcher();
  dispatcher->keyPressed(ov::KeyCode::Back);
  EXPECT_EQ(exitViewsAsked_, 0);
  pressAndRelease(ov::KeyCode::Enter);
  pressAndRelease(ov::KeyCode::Space);
  EXPECT_EQ(exitViewsAsked_, 0);
  dispatcher->keyReleased(ov::KeyCode::Back);
  EXPECT_EQ(exitViewsAsked_, 1);
}

TEST_F(BackKeyRuleTest, IsSilentWhileItsOwnerIsPaused) {
  listenLikeTheMenu();
  owner_->pause();
  pressAndRelease(ov::KeyCode::Back);
  EXPECT_EQ(exitViewsAsked_, 0);
}

TEST_F(BackKeyRuleTest, ClosesTheGamePanelThroughItsExitableSide) {
  EXPECT_FALSE(BackKeyRule::quitGamePanel());
  auto* panel = ov::create<FakeGamePanel>(ov::Color4B{0, 0, 0, 128});
  scene_->addChild(panel, kPausePanelZOrder, GAME_PANEL_TAG);
  EXPECT_TRUE(BackKeyRule::quitGamePanel());
  EXPECT_EQ(panel->quits, 1);
}

TEST_F(BackKeyRuleTest, FindsNoPanelOnANodeThatOnlyCarriesTheTag) {
  scene_->addChild(ov::Layer::create(), kExitableLayerZOrder, EXITABLE_LAYER_TAG);
  scene_->addChild(ov::Layer::create(), kPausePanelZOrder, GAME_PANEL_TAG);
  EXPECT_FALSE(BackKeyRule::quitExitableLayer());
  EXPECT_FALSE(BackKeyRule::quitGamePanel());
}

}  // namespace

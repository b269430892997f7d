// The hooks the launch installs open each level panel on the running scene, and the back key's
// hook closes the pause panel through its exitable side.
#include <gtest/gtest.h>

#include "app/LevelPanelHooks.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/GameScene.h"
#include "game/LevelPanels.h"
#include "support/DataFixture.h"
#include "ui/WQExitableTags.h"
#include "ui/panels/GameHelpLayer.h"
#include "ui/panels/GameoverLayer.h"
#include "ui/panels/PauseLayer.h"
#include "ui/panels/Unlock.h"

namespace {

// Installs the level panel hooks over an empty running scene, calls them through the installed
// table and looks for the resulting panels among that scene's children. The hooks are shared by
// the whole process, so each test installs them in SetUp and replaces them with an empty table in
// TearDown.
class LevelPanelHooksTest : public ovtest::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    ASSERT_TRUE(ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("comm.plist"));
    GameData::getInstance()->resetLevelData();
    GameScene::getInstance();  // the level controller, off stage
    // The hooks open on whatever scene is running, so this one must be on stage before any is
    // called.
    scene_ = runEmptyScene();
    LevelPanelHooks::install();
  }
  void TearDown() override {
    LevelPanels::install({});
    DataFixture::TearDown();
  }

  // Returns the first direct child of the given class, or null if there is none; deeper nodes are
  // not searched.
  template <class Panel>
  Panel* onScene() const {
    for (ov::Node* child : scene_->getChildren()) {
      if (auto* panel = dynamic_cast<Panel*>(child)) return panel;
    }
    return nullptr;
  }

  ov::Scene* scene_ = nullptr;
};

TEST_F(LevelPanelHooksTest, EachHookOpensItsPanelOnTheRunningScene) {
  const LevelPanels& panels = LevelPanels::installed();
  panels.showTeaching();
  EXPECT_NE(onScene<GameHelpLayer>(), nullptr);
  panels.showUnlock();
  ASSERT_NE(onScene<Unlock>(), nullptr);
  EXPECT_EQ(onScene<Unlock>()->getLocalZOrder(), Unlock::kZOrder);
  panels.showLevelEnd();
  EXPECT_EQ(scene_->getChildByTag(GAME_PANEL_TAG), onScene<GameoverLayer>());
  // Needed beside the line above, which would also hold if both sides were null.
  EXPECT_NE(onScene<GameoverLayer>(), nullptr);
}

TEST_F(LevelPanelHooksTest, TheBackKeyHookClosesThePausePanel) {
  const LevelPanels& panels = LevelPanels::installed();
  // With no panel open the hook has nothing to close and reports false.
  EXPECT_FALSE(panels.quitGamePanel());
  panels.showPause();
  PauseLayer* pause = onScene<PauseLayer>();
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(panels.quitGamePanel());
  // Closing by the back key counts as choosing to resume, which the running state below confirms.
  EXPECT_EQ(pause->getSelectedAction(), PAUSE_RESUME);
  // Gives the panel 60 frames to leave the scene.
  steps(60);
  EXPECT_EQ(onScene<PauseLayer>(), nullptr);
  EXPECT_EQ(GameScene::peekInstance()->getGameState(), GAME_RUNNING);
}

}  // namespace

// A whole level cycle headless, as the player goes through it: the level opens with its start
// panel and the teaching, is paused and resumed by the back key, runs until its timer is out,
// ends on the level end panel (where the back key does nothing), and "next" passes through the
// store between levels and lands on the next level of the map.
#include <gtest/gtest.h>

#include <functional>

#include "RoutedLevelFixture.h"
#include "app/LevelPanelHooks.h"
#include "app/SceneRoutes.h"
#include "app/StoreScene.h"
#include "data/LevelTargets.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/GameScene.h"
#include "game/LevelPanels.h"
#include "lib/random/GameRandom.h"
#include "support/TextLanguage.h"
#include "support/TouchInput.h"
#include "ui/WQExitableTags.h"
#include "ui/panels/GameHelpLayer.h"
#include "ui/panels/GameoverLayer.h"
#include "ui/panels/PauseLayer.h"

namespace {

// Longer than the first map's 58 s level, its start panel and the panels' slides together.
constexpr int kLevelFrames = 70 * 60;

class LevelCycleTest : public ovtest::RoutedLevelFixture {
 protected:
  LevelCycleTest() : RoutedLevelFixture(20261230) {}

  template <class Panel>
  static Panel* panelOnScene() {
    for (ov::Node* child : runningScene()->getChildren()) {
      if (auto* panel = dynamic_cast<Panel*>(child)) return panel;
    }
    return nullptr;
  }

  static void tap(ov::Vec2 where) {
    ov::EventDispatcher* dispatcher = ov::Director::getInstance()->getEventDispatcher();
    dispatcher->touchBegan(1, where);
    steps(1);
    dispatcher->touchEnded(1, where);
    steps(1);
  }

  static void releaseBackKey() { ovtest::pressAndReleaseBack(); }

  static ov::Vec2 onWindow(const ov::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
  }
};

TEST_F(LevelCycleTest, ALevelPlayedToItsEndGoesThroughTheStoreToTheNextLevel) {
  GameData* data = GameData::getInstance();
  data->chooseMap(0);
  data->chooseLevel(0);
  ASSERT_TRUE(SceneRouter::replaceWith(Screen::Game));
  steps(1);
  GameScene* level = GameScene::peekInstance();
  ASSERT_EQ(runningScene(), level);

  // The start panel ends on the teaching of a new player; sixteen taps take it away.
  ASSERT_TRUE(stepUntil([] { return panelOnScene<GameHelpLayer>() != nullptr; }, 10 * 60));
  EXPECT_EQ(level->getGameState(), GAME_PAUSED);
  for (int i = 0; i < max_step; ++i) tap({600.0f, 300.0f});
  EXPECT_EQ(panelOnScene<GameHelpLayer>(), nullptr);
  EXPECT_TRUE(level->checkIsGameStart());
  EXPECT_EQ(level->getGameState(), GAME_RUNNING);
  EXPECT_FALSE(data->needTeaching);

  // The back key pauses the running level and, with the pause panel up, resumes it.
  releaseBackKey();
  PauseLayer* pause = panelOnScene<PauseLayer>();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(level->getGameState(), GAME_PAUSED);
  steps(40);
  releaseBackKey();
  ASSERT_TRUE(stepUntil([] { return panelOnScene<PauseLayer>() == nullptr; }, 60));
  EXPECT_EQ(level->getGameState(), GAME_RUNNING);

  // The player's catches come to 900 against the target of 741; the timer ends the level.
  data->roundMoney = 900;
  ASSERT_TRUE(stepUntil([] { return panelOnScene<GameoverLayer>() != nullptr; }, kLevelFrames));
  GameoverLayer* end = panelOnScene<GameoverLayer>();
  EXPECT_EQ(level->getGameState(), GAME_PAUSED);
  EXPECT_EQ(data->money.getValue(), 261u);
  EXPECT_EQ(data->mapProgress[0], 1);
  EXPECT_EQ(data->levelScore[0].getValue(), 61u);
  ASSERT_TRUE(stepUntil([end] { return end->acceptsChoice(); }, 60));
  // The back key does nothing over the level end panel.
  releaseBackKey();
  steps(60);
  EXPECT_EQ(panelOnScene<GameoverLayer>(), end);
  EXPECT_TRUE(end->acceptsChoice());

  tap(onWindow(end->getNextButton()));
  ASSERT_TRUE(stepUntil([] { return dynamic_cast<StoreScene*>(runningScene()) != nullptr; }, 60));
  EXPECT_EQ(dynamic_cast<StoreScene*>(runningScene())->getEnterFrom(), ENTER_STORE_FROM_GAME);
  EXPECT_EQ(data->currentLevel.getValue(), 0u) << "the next level waits for the store to close";

  // The store's back key pops it; the level beneath moves on.
  steps(30);
  releaseBackKey();
  ASSERT_TRUE(stepUntil([level] { return runningScene() == level; }, 60));
  EXPECT_EQ(GameScene::peekInstance(), level) << "the same scene plays on";
  EXPECT_EQ(data->currentLevel.getValue(), 1u);
  EXPECT_EQ(data->targetMoney.getValue(), levelTargetMoney(0, 1));
  EXPECT_EQ(data->roundMoney.getValue(), 0u);
  EXPECT_FALSE(level->checkIsGameStart());
  EXPECT_EQ(runningScene()->getChildByTag(GAME_PANEL_TAG), nullptr);

  // Its start panel ends and the level runs, without the teaching this time.
  ASSERT_TRUE(stepUntil([level] { return level->checkIsGameStart(); }, 10 * 60));
  EXPECT_EQ(level->getGameState(), GAME_RUNNING);
  EXPECT_EQ(panelOnScene<GameHelpLayer>(), nullptr);
}

}  // namespace

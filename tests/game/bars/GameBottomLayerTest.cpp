// The bottom bar: where its buttons stand by mode, the pause button that acts only while a
// started level runs, and the back key during a level.
#include <gtest/gtest.h>

#include "game/bars/GameBottomLayer.h"
#include "game/bars/LevelBarsFixture.h"
#include "game/bars/PropButton.h"

namespace {

// Puts a bottom bar on an empty scene, drives it with taps, back presses and stepped frames, and
// reads the outcome from the fixture's counts of pause panels shown and sounds played. Each test
// gets its bar from makeBottomBar, which enters the level first because a layer needs the mode's
// sheets loaded. The game scene supplies the started or paused state that the pause button looks
// at.
constexpr ov::Vec2 kPauseButton{1126.0f, 10.0f};

class GameBottomLayerTest : public barstest::LevelBarsFixture {
 protected:
  GameBottomLayer* makeBottomBar(int gameMode = 0) {
    ov::Scene* scene = enterLevel(gameMode, 0);
    GameBottomLayer* bar = GameBottomLayer::create();
    EXPECT_NE(bar, nullptr);
    if (bar != nullptr) scene->addChild(bar, 2);
    return bar;
  }
};

TEST_F(GameBottomLayerTest, PropButtonsStandAtTheRightEdgeAndNearTheLeftOne) {
  GameBottomLayer* bar = makeBottomBar();
  ASSERT_NE(bar, nullptr);
  // Right edges are compared, not centres, so the check holds whatever width each icon has. Props
  // 0 to 2 end at x 1136, props 3 and 4 at 78.1.
  const float rightEdges[] = {1136.0f, 1136.0f, 1136.0f, 78.1f, 78.1f};
  const float rows[] = {191.67f, 291.67f, 391.67f, 291.67f, 391.67f};
  for (int i = 0; i < 5; ++i) {
    PropButton* button = bar->getPropButton(i);
    ASSERT_NE(button, nullptr) << i;
    EXPECT_EQ(button->getPropIndex(), i);
    const float halfWidth = 0.5f * button->getButtonSize().width;
    EXPECT_GT(halfWidth, 0.0f);
    EXPECT_NEAR(button->getPositionX() + halfWidth, rightEdges[i], 0.01f) << i;
    EXPECT_NEAR(button->getPositionY(), rows[i], 0.01f) << i;
  }
}

TEST_F(GameBottomLayerTest, ContestShowsOnlyThePauseButton) {
  GameBottomLayer* bar = makeBottomBar(2);
  ASSERT_NE(bar, nullptr);
  // In a contest the getter returns null for each prop, so callers must check it before use.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(bar->getPropButton(i), nullptr);
  EXPECT_EQ(bar->getChildrenCount(), 1u);
}

TEST_F(GameBottomLayerTest, PauseButtonOpensThePausePanelOnlyWhileAStartedLevelRuns) {
  GameScene* scene = GameScene::getInstance();
  ASSERT_NE(makeBottomBar(), nullptr);
  tap(kPauseButton);  // the start panel is still up
  EXPECT_EQ(pauseShown_, 0);
  EXPECT_EQ(timesPlayed("button.wav"), 0);

  scene->startGameTick();
  tap(kPauseButton);
  EXPECT_EQ(pauseShown_, 1);
  EXPECT_EQ(timesPlayed("button.wav"), 1);

  scene->gamePause();
  tap(kPauseButton);
  EXPECT_EQ(pauseShown_, 1);
}

TEST_F(GameBottomLayerTest, BackKeyQuitsThePanelOverTheLevelOrElsePauses) {
  GameScene* scene = GameScene::getInstance();
  GameBottomLayer* bar = makeBottomBar();
  ASSERT_NE(bar, nullptr);
  scene->startGameTick();
  bool panelUp = true;
  int panelsQuit = 0;
  // Starts from the installed handlers and replaces one, so the handler that counts pause panels
  // stays in place.
  LevelPanels panels = LevelPanels::installed();
  // The result decides what the back key does next: true means a panel was quit and the press is
  // used up, false lets it go on to pause the level.
  panels.quitGamePanel = [&] {
    if (!panelUp) return false;
    ++panelsQuit;
    panelUp = false;
    return true;
  };
  LevelPanels::install(panels);

  pressBack();
  EXPECT_EQ(panelsQuit, 1);
  EXPECT_EQ(pauseShown_, 0);
  pressBack();
  EXPECT_EQ(panelsQuit, 1);
  EXPECT_EQ(pauseShown_, 1);

  // While the level stands still the bar is paused and the key does nothing here.
  bar->pause();
  pressBack();
  EXPECT_EQ(pauseShown_, 1);
  bar->resume();
  pressBack();
  EXPECT_EQ(pauseShown_, 2);
}

TEST_F(GameBottomLayerTest, PauseHoldsEveryRunningPropAndResetStopsThem) {
  GameBottomLayer* bar = makeBottomBar();
  ASSERT_NE(bar, nullptr);
  PropButton* jewel = bar->getPropButton(PROP_JEWEL);
  ASSERT_NE(jewel, nullptr);
  jewel->activeHandler();
  seconds(5.0f);
  bar->pause();
  seconds(30.0f);
  EXPECT_TRUE(jewel->isActive());
  bar->resume();
  // The 30 paused seconds do not count: 5 + 9.9 makes 14.9 of the jewel's 15 seconds, and the next
  // 0.2 passes the end.
  seconds(9.9f);
  EXPECT_TRUE(jewel->isActive());
  seconds(0.2f);
  EXPECT_FALSE(jewel->isActive());

  PropButton* power = bar->getPropButton(PROP_POWER);
  power->activeHandler();
  // Half a second into a ten-second prop, so it is the reset that ends it and not its own
  // countdown.
  steps(30);
  bar->resetLayer();
  EXPECT_FALSE(power->isActive());
  EXPECT_FALSE(power->getOverlay()->isVisible());
}

}  // namespace

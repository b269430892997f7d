// A player tapping Space for the claw as a lost level runs out, through the desktop's keys on the
// real level, its level end panel, the store and its item panel: Space every 330 ms from three
// seconds before the end to one second after it. The presses after the end must not choose
// anything on the panel the player has barely seen, let alone go on to the store and buy there.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "RoutedLevelFixture.h"
#include "app/LevelPanelHooks.h"
#include "app/SceneRoutes.h"
#include "host/DesktopSession.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/GameScene.h"
#include "game/LevelPanels.h"
#include "game/bars/GameTopLayer.h"
#include "game/bars/TopBarTables.h"
#include "lib/random/GameRandom.h"
#include "support/GameDataBuilders.h"
#include "support/TextLanguage.h"
#include "ui/panels/GameoverLayer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPressEvery = 0.33f;
constexpr float kHeldFor = 0.08f;
constexpr float kPressingBeforeTheEnd = 3.0f;
constexpr float kPressingAfterTheEnd = 1.0f;

// The game itself is launched by the test; the session only adds the desktop's keys.
class LaunchedGame : public ov::ApplicationDelegate {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

// The desktop's keys, heard from construction until destruction.
struct DesktopKeys {
  DesktopKeys() { EXPECT_TRUE(session.applicationDidFinishLaunching()); }
  ~DesktopKeys() { session.applicationWillTerminate(); }
  LaunchedGame game;
  DesktopSession session{game};
};

std::array<unsigned, kPropCount> propsOwned() {
  std::array<unsigned, kPropCount> owned{};
  for (std::size_t i = 0; i < owned.size(); ++i) {
    owned[i] = GameData::getInstance()->propCount[i].getValue();
  }
  return owned;
}

class LevelEndKeysTest : public ovtest::RoutedLevelFixture {
 protected:
  LevelEndKeysTest() : RoutedLevelFixture(20270104) {}

  static GameoverLayer* levelEndPanel() {
    for (ov::Node* child : runningScene()->getChildren()) {
      if (auto* panel = dynamic_cast<GameoverLayer*>(child)) return panel;
    }
    return nullptr;
  }

  static float secondsLeft(const GameScene& level) {
    return level.getTopLayer()->getLevelTimer()->getPercentage() / 100.0f *
           static_cast<float>(timeLimitByMap[0]);
  }
};

TEST_F(LevelEndKeysTest, SpaceTappedThroughALostLevelsEndLeavesTheResultShownAndTheGoldUntouched) {
  GameData* data = GameData::getInstance();
  data->chooseMode(0);
  data->chooseMap(0);
  data->chooseLevel(0);
  ovtest::setMapProgress(0, 3);  // the next level is open: the lost panel's next button works
  data->endTeaching();
  ovtest::setGold(300);
  const std::array<unsigned, kPropCount> propsBefore = propsOwned();
  ASSERT_TRUE(SceneRouter::replaceWith(Screen::Game));
  steps(1);
  const DesktopKeys desktopKeys;
  GameScene* level = GameScene::peekInstance();
  ASSERT_TRUE(stepUntil([level] { return level->checkIsGameStart(); }, 10 * 60));
  data->targetMoney = 1000000;  // lost, whatever the claw brings in

  ASSERT_TRUE(stepUntil([level] { return secondsLeft(*level) <= kPressingBeforeTheEnd; }, 70 * 60));
  ov::EventDispatcher* keys = ov::Director::getInstance()->getEventDispatcher();
  float now = 0.0f;
  float nextPress = 0.0f;
  float releaseAt = -1.0f;
  float endedAt = -1.0f;
  while (endedAt < 0.0f || now < endedAt + kPressingAfterTheEnd) {
    if (now >= nextPress) {
      keys->keyPressed(ov::KeyCode::Space);
      releaseAt = now + kHeldFor;
      nextPress += kPressEvery;
    }
    if (releaseAt >= 0.0f && now >= releaseAt) {
      keys->keyReleased(ov::KeyCode::Space);
      releaseAt = -1.0f;
    }
    steps(1);
    now += kFrame;
    if (endedAt < 0.0f && levelEndPanel()) endedAt = now;
    ASSERT_LT(now, kPressingBeforeTheEnd + 5.0f) << "the level never ended";
  }
  if (releaseAt >= 0.0f) keys->keyReleased(ov::KeyCode::Space);
  steps(60);

  EXPECT_EQ(runningScene(), level) << "the store never opened";
  GameoverLayer* panel = levelEndPanel();
  ASSERT_NE(panel, nullptr) << "the result is still shown";
  EXPECT_TRUE(panel->acceptsChoice()) << "nothing was chosen";
  EXPECT_EQ(data->money.getValue(), 300u);
  EXPECT_EQ(propsOwned(), propsBefore);
  EXPECT_EQ(data->currentLevel.getValue(), 0u);
}

}  // namespace

// Keys and controller buttons in a running level of each mode: each lands as a tap in its
// player's touch rectangle and sends that player's claw out, and no other; P pauses the level.
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/EventKeyboard.h"
#include "game/GameScene.h"
#include "game/LevelPanels.h"
#include "game/hook/Hook.h"
#include "game/hook/HookState.h"
#include "game/input/LevelKeys.h"
#include "game/player/Player.h"
#include "game/scene/GameSceneFixture.h"
#include "lib/options/CurrentOptions.h"

namespace {

using ov::KeyCode;

// Plays levels in each mode and sends keys to a LevelKeys object, then looks at which claws have
// left their swing. A key arrives either through the event dispatcher, as in the game, or by a
// direct call of press, whose result tells whether the key was taken. The pause tests install
// their own panel callback in LevelPanels, one that only counts and one that really pauses. The
// level is a single shared instance, so the tests that loop release it before they start the next
// one.
constexpr int kKeyboard = ov::EventKeyboard::kKeyboard;

class LevelKeysInLevelTest : public scenetest::GameSceneFixture {
 protected:
  // The players whose claws have left the swing.
  static std::vector<int> playersOut() {
    std::vector<int> out;
    const auto& players = field()->getPlayers();
    for (std::size_t i = 0; i < players.size(); ++i) {
      // Looks at each player's first hook. Any state other than swinging counts as sent out, so
      // the check does not depend on how far the claw has come.
      if (players[i]->getHooks().front()->getHookState() != HOOK_SWING) out.push_back(int(i));
    }
    return out;
  }
};

TEST_F(LevelKeysInLevelTest, EachKeySendsOutItsOwnPlayersClaw) {
  struct Case {
    int mode;
    int device;
    KeyCode key;
    std::vector<int> out;
  };
  // In mode 0 both controllers and the keyboard's Space, Down and Enter-type keys have one player
  // to serve, and S does nothing. In modes 1 and 2 the first controller's Enter belongs to player
  // 0, while the second controller's and the keyboard's go to player 1.
  const Case cases[] = {
      {0, kKeyboard, KeyCode::Space, {0}}, {0, kKeyboard, KeyCode::Down, {0}},
      {0, 1, KeyCode::Enter, {0}},         {0, 2, KeyCode::Enter, {0}},
      {0, kKeyboard, KeyCode::S, {}},      {1, kKeyboard, KeyCode::S, {0}},
      {1, kKeyboard, KeyCode::Space, {0}}, {1, kKeyboard, KeyCode::Down, {1}},
      {1, kKeyboard, KeyCode::Enter, {1}}, {1, 1, KeyCode::Enter, {0}},
      {1, 2, KeyCode::Enter, {1}},         {2, kKeyboard, KeyCode::S, {0}},
      {2, kKeyboard, KeyCode::Enter, {1}}, {2, 1, KeyCode::Enter, {0}},
      {2, 2, KeyCode::Enter, {1}},
  };
  for (const Case& c : cases) {
    playLevel(c.mode, 0, 0);
    LevelKeys keys(*ov::Director::getInstance()->getEventDispatcher(), -20);
    // Goes through the dispatcher and not through press, so the case also covers that LevelKeys
    // listens for key events by itself.
    ov::Director::getInstance()->getEventDispatcher()->keyPressed(c.key, c.device);
    EXPECT_EQ(playersOut(), c.out)
        << "mode " << c.mode << " device " << c.device << " key " << static_cast<int>(c.key);
    // Ends the level so that the next case starts with its claws swinging.
    GameScene::releaseInstance();
  }
}

TEST_F(LevelKeysInLevelTest, KeysDoNothingBeforeTheLevelStarts) {
  // Enters the level without starting it, where the other tests use playLevel. The keys must be
  // refused, not merely have no effect.
  enterLevel(1, 0, 0);
  LevelKeys keys(*ov::Director::getInstance()->getEventDispatcher(), -20);
  EXPECT_FALSE(keys.press(KeyCode::Space, kKeyboard));
  EXPECT_FALSE(keys.press(KeyCode::Enter, 2));
  EXPECT_TRUE(playersOut().empty());
}

TEST_F(LevelKeysInLevelTest, PAndAControllersStartPauseTheLevelByThePauseButtonsRule) {
  int pausesShown = 0;
  LevelPanels panels;
  // Counts the request without pausing the game, which is enough to see that the key led to the
  // pause panel.
  panels.showPause = [&pausesShown] { ++pausesShown; };
  LevelPanels::install(panels);
  for (const auto& [key, device] : {std::pair{KeyCode::P, kKeyboard}, {KeyCode::Pause, 2}}) {
    playLevel(0, 0, 0);
    LevelKeys keys(*ov::Director::getInstance()->getEventDispatcher(), -20);
    const int before = pausesShown;
    EXPECT_TRUE(keys.press(key, device));
    EXPECT_EQ(pausesShown, before + 1) << static_cast<int>(key);
    GameScene::releaseInstance();
  }
}

TEST_F(LevelKeysInLevelTest, APauseKeyIsOnlyTakenWhileTheLevelRunsSoPanelsStillHearIt) {
  LevelPanels panels;
  // Really pauses this time, so that the second press meets a paused level.
  panels.showPause = [] { GameScene::peekInstance()->gamePause(); };
  LevelPanels::install(panels);
  PlayerOptions options;
  // Moves the right claw to L first, which leaves Enter free to become the pause key on the next
  // line.
  ASSERT_TRUE(options.rebind(KeyAction::RightClaw, KeyCode::L));
  ASSERT_TRUE(options.rebind(KeyAction::Pause, KeyCode::Enter));
  CurrentOptions::install(options);
  playLevel(0, 0, 0);
  LevelKeys keys(*ov::Director::getInstance()->getEventDispatcher(), -20);
  EXPECT_TRUE(keys.press(KeyCode::Enter, kKeyboard));
  ASSERT_EQ(GameScene::peekInstance()->getGameState(), GAME_PAUSED);
  EXPECT_FALSE(keys.press(KeyCode::Enter, kKeyboard)) << "the pause panel's highlight needs Enter";
  // The installed options are shared, so they go back to the defaults before other tests read
  // their keys.
  CurrentOptions::reset();
}

}  // namespace

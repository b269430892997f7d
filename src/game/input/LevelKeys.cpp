// The key maps are tables: one row per bound claw, one per controller that taps.
#include "game/input/LevelKeys.h"

#include <algorithm>

#include "data/GameData.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventKeyboard.h"
#include "engine/scene/Director.h"
#include "game/GameMainLayer.h"
#include "game/GameScene.h"
#include "game/bars/GameBottomLayer.h"
#include "game/player/Player.h"
#include "lib/options/CurrentOptions.h"
#include "toolchain/Ranges.h"

namespace {

using ov::KeyCode;

// Turns key presses into touches, pauses, sound switches or back keys. The listener hands each
// event to press or release and stops its propagation only when that returns true. For a tap,
// playerFor looks up the player in the tables, tapPoint finds the spot in the running level, and
// tap sends the dispatcher a touch there, so the game sees the same input as from a finger.
// Bindings and game mode are read afresh on each press, so a change in the options applies at
// once.
enum class Players { One, Two };

constexpr int kKeyboard = ov::EventKeyboard::kKeyboard;
constexpr int kFirstController = 1;
constexpr int kSecondController = 2;

// The keyboard's claws are the player's to bind (the options); controllers keep their A button.
struct BoundTap {
  Players players;
  KeyAction action;
  int player;
};

// The first matching row wins: a key bound to both claws of a two-player game taps for player 0.
constexpr BoundTap kBoundTaps[] = {
    {Players::One, KeyAction::Claw, 0},
    {Players::Two, KeyAction::LeftClaw, 0},
    {Players::Two, KeyAction::RightClaw, 1},
};

struct ControllerTap {
  Players players;
  int device;
  int player;
};

constexpr ControllerTap kControllerTaps[] = {
    {Players::One, kFirstController, 0},
    {Players::One, kSecondController, 0},
    {Players::Two, kFirstController, 0},
    {Players::Two, kSecondController, 1},
};

constexpr KeyCode kControllerTapKey = KeyCode::Enter;
constexpr KeyCode kSoundSwitchKey = KeyCode::M;

// An action can have several keys; one match is enough.
bool isBound(KeyAction action, KeyCode key) {
  const PlayerOptions::Keys& keys = CurrentOptions::get().keysOf(action);
  return toolchain::ranges::find(keys, key) != keys.end();
}

void switchSound(bool inLevel) {
  GameData* data = GameData::getInstance();
  data->setMusic(!data->soundOn, inLevel);
  data->dataChanged();
}

}  // namespace

LevelKeys::LevelKeys(ov::EventDispatcher& dispatcher, int fixedPriority)
    : dispatcher_(dispatcher), listener_(ov::EventListenerKeyboard::create()) {
  listener_->onKeyPressed = [this](KeyCode key, ov::Event* event) {
    if (press(key, static_cast<ov::EventKeyboard*>(event)->getDevice())) event->stopPropagation();
  };
  listener_->onKeyReleased = [this](KeyCode key, ov::Event* event) {
    if (release(key, static_cast<ov::EventKeyboard*>(event)->getDevice())) {
      event->stopPropagation();
    }
  };
  dispatcher_.addEventListenerWithFixedPriority(listener_.get(), fixedPriority);
}

LevelKeys::~LevelKeys() {
  // Both handlers hold a bare pointer to this object, so the listener has to leave the dispatcher
  // before the object is gone.
  dispatcher_.removeEventListener(listener_.get());
}

std::optional<int> LevelKeys::playerFor(int gameMode, int device, KeyCode key) {
  const Players players = gameMode == 0 ? Players::One : Players::Two;
  if (device == kKeyboard) {
    const auto row = toolchain::ranges::find_if(kBoundTaps, [&](const BoundTap& tap) {
      return tap.players == players && isBound(tap.action, key);
    });
    if (row == std::end(kBoundTaps)) return std::nullopt;
    return row->player;
  }
  if (key != kControllerTapKey) return std::nullopt;
  const auto row = toolchain::ranges::find_if(kControllerTaps, [&](const ControllerTap& tap) {
    return tap.players == players && tap.device == device;
  });
  // A device without a row, such as a third controller, taps for nobody.
  if (row == std::end(kControllerTaps)) return std::nullopt;
  return row->player;
}

GameScene* LevelKeys::runningLevel() {
  GameScene* scene = GameScene::peekInstance();
  // A level that exists but is covered by another scene counts as not running.
  return scene && scene == ov::Director::getInstance()->getRunningScene() ? scene : nullptr;
}

std::optional<ov::Vec2> LevelKeys::tapPoint(int player) {
  GameScene* scene = runningLevel();
  if (!scene || !scene->checkIsGameStart() || scene->getGameState() != GAME_RUNNING) {
    return std::nullopt;
  }
  const GameMainLayer* field = scene->getMainLayer();
  if (!field || !field->isLogicRunning()) return std::nullopt;
  const auto& players = field->getPlayers();
  // The negative test comes first because the cast would turn -1 into a huge index.
  if (player < 0 || static_cast<std::size_t>(player) >= players.size()) return std::nullopt;
  const ov::Rect& rect = players[static_cast<std::size_t>(player)]->getTouchRect();
  return ov::Vec2(rect.midX(), rect.midY());
}

bool LevelKeys::isBoundBack(KeyCode key, int device) {
  // Back itself is left out even if it is bound: press sends Back through the same dispatcher, so
  // it would otherwise be translated again without end.
  return device == kKeyboard && key != KeyCode::Back && isBound(KeyAction::Back, key);
}

bool LevelKeys::press(KeyCode key, int device) {
  // Back is tested first, so a key bound to both back and a claw acts as back.
  if (isBoundBack(key, device)) {
    dispatcher_.keyPressed(KeyCode::Back, device);
    return true;
  }
  if (const std::optional<int> player = playerFor(GameData::getInstance()->gameMode, device, key)) {
    // Without a place to tap, the key is not used up and falls through. A claw bound to M taps in
    // a running level but switches the sound elsewhere.
    if (const std::optional<ov::Vec2> at = tapPoint(*player)) {
      tap(*player, *at);
      return true;
    }
  }
  GameScene* level = runningLevel();
  if (key == kSoundSwitchKey) {
    switchSound(level != nullptr);
    return true;
  }
  // The controller's Start pauses as the keyboard's bound keys do.
  const bool pauses = device == kKeyboard ? isBound(KeyAction::Pause, key) : key == KeyCode::Pause;
  // A paused level leaves the key to its panels: a pause key may be one they use (Enter).
  if (!pauses || !level || level->getGameState() != GAME_RUNNING) return false;
  if (GameBottomLayer* bar = level->getBottomLayer()) bar->pauseBtnCallback();
  return true;
}

bool LevelKeys::release(KeyCode key, int device) {
  if (!isBoundBack(key, device)) return false;
  dispatcher_.keyReleased(KeyCode::Back, device);
  return true;
}

// The touch begins and ends within the key press, so holding the key makes no long touch and its
// release has nothing to finish.
void LevelKeys::tap(int player, ov::Vec2 at) {
  const int id = kFirstTouchId + player;
  dispatcher_.touchBegan(id, at);
  dispatcher_.touchEnded(id, at);
}

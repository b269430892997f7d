// The key maps are tables: one row per key that taps, one per key that commands.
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
#include "toolchain/Ranges.h"

namespace {

using ov::KeyCode;

enum class Players { One, Two };

struct KeyTap {
  Players players;
  int device;
  KeyCode key;
  int player;
};

constexpr int kKeyboard = ov::EventKeyboard::kKeyboard;
constexpr int kFirstController = 1;
constexpr int kSecondController = 2;

constexpr KeyTap kKeyTaps[] = {
    {Players::One, kKeyboard, KeyCode::Space, 0},
    {Players::One, kKeyboard, KeyCode::Down, 0},
    {Players::One, kFirstController, KeyCode::Enter, 0},
    {Players::One, kSecondController, KeyCode::Enter, 0},
    {Players::Two, kKeyboard, KeyCode::S, 0},
    {Players::Two, kKeyboard, KeyCode::Space, 0},
    {Players::Two, kKeyboard, KeyCode::Down, 1},
    {Players::Two, kKeyboard, KeyCode::Enter, 1},
    {Players::Two, kFirstController, KeyCode::Enter, 0},
    {Players::Two, kSecondController, KeyCode::Enter, 1},
};

enum class Command { Pause, SwitchSound };

struct KeyCommand {
  KeyCode key;
  Command command;
  bool onlyInLevel;
};

constexpr KeyCommand kKeyCommands[] = {
    {KeyCode::P, Command::Pause, true},
    {KeyCode::Pause, Command::Pause, true},
    {KeyCode::M, Command::SwitchSound, false},
};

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
  dispatcher_.addEventListenerWithFixedPriority(listener_.get(), fixedPriority);
}

LevelKeys::~LevelKeys() {
  dispatcher_.removeEventListener(listener_.get());
}

std::optional<int> LevelKeys::playerFor(int gameMode, int device, KeyCode key) {
  const Players players = gameMode == 0 ? Players::One : Players::Two;
  const auto row = toolchain::ranges::find_if(kKeyTaps, [&](const KeyTap& tap) {
    return tap.players == players && tap.device == device && tap.key == key;
  });
  if (row == std::end(kKeyTaps)) return std::nullopt;
  return row->player;
}

GameScene* LevelKeys::runningLevel() {
  GameScene* scene = GameScene::peekInstance();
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
  if (player < 0 || static_cast<std::size_t>(player) >= players.size()) return std::nullopt;
  const ov::Rect& rect = players[static_cast<std::size_t>(player)]->getTouchRect();
  return ov::Vec2(rect.midX(), rect.midY());
}

bool LevelKeys::press(KeyCode key, int device) {
  if (const std::optional<int> player = playerFor(GameData::getInstance()->gameMode, device, key)) {
    if (const std::optional<ov::Vec2> at = tapPoint(*player)) {
      tap(*player, *at);
      return true;
    }
  }
  const auto row = toolchain::ranges::find(kKeyCommands, key, &KeyCommand::key);
  if (row == std::end(kKeyCommands)) return false;
  GameScene* level = runningLevel();
  if (row->onlyInLevel && !level) return false;
  switch (row->command) {
    case Command::Pause:
      if (GameBottomLayer* bar = level->getBottomLayer()) bar->pauseBtnCallback();
      return true;
    case Command::SwitchSound:
      switchSound(level != nullptr);
      return true;
  }
  return false;
}

void LevelKeys::tap(int player, ov::Vec2 at) {
  const int id = kFirstTouchId + player;
  dispatcher_.touchBegan(id, at);
  dispatcher_.touchEnded(id, at);
}

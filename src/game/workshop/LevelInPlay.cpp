/*
 * Keeps one level and its return screen in function statics, while GameData is switched to the
 * level's map and target; begin and end change both sides together.
 */
#include "game/workshop/LevelInPlay.h"

#include <optional>

#include "data/GameData.h"

namespace {

std::optional<WorkshopLevel>& played() {
  static std::optional<WorkshopLevel> level;
  return level;
}

Screen& back() {
  static Screen screen = Screen::Workshop;
  return screen;
}

}  // namespace

void LevelInPlay::begin(const WorkshopLevel& level, Screen backTo) {
  played() = level;
  back() = backTo;
  GameData::getInstance()->playOwnLevel(level.map, static_cast<unsigned>(level.target));
}

void LevelInPlay::end() {
  played().reset();
  GameData::getInstance()->leaveOwnLevel();
}

void LevelInPlay::forget() {
  played().reset();
}

Screen LevelInPlay::backScreen() {
  return back();
}

const WorkshopLevel* LevelInPlay::current() {
  // The game data may have been made anew (a simulator's next game) without the level.
  if (!played() || !GameData::getInstance()->isOwnLevel()) return nullptr;
  // Points into the static itself: valid until the level is dropped, and overwritten by the next
  // begin.
  return &*played();
}

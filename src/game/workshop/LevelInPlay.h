// The level of the player's own that the game scene lays out in place of a built-in one, from
// begin() until end(). The game data meanwhile plays it on its map with its target and pays
// nothing for it.
#pragma once

#include "game/SceneRouter.h"
#include "game/workshop/WorkshopLevel.h"

class LevelInPlay {
 public:
  LevelInPlay() = delete;
  // `back` is the screen the level's end and the pause panel lead back to.
  static void begin(const WorkshopLevel& level, Screen back = Screen::Workshop);
  static void end();
  // Drops the level without touching the game data: the services' reset.
  static void forget();
  // The level in play; null while the built-in levels are played.
  static const WorkshopLevel* current();
  static Screen backScreen();
};

// Reads the running level as a player sees it on the screen, for the bots.
#pragma once

#include "game/sim/FieldView.h"

class GameScene;

class FieldObserver {
 public:
  FieldObserver() = delete;
  // What the scene's play field shows now; an empty view when it has none.
  static FieldView look(const GameScene& scene);
};

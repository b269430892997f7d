// Reads the running level as a player sees it on the screen, for the bots.
#pragma once

#include <optional>

#include "game/sim/FieldView.h"
#include "game/sim/ItemLooks.h"

class GameScene;

class FieldObserver {
 public:
  // What the scene's play field shows now; an empty view when it has none. Valuables are judged
  // by their looks, learned on the first look at a level; what lies under a fog bank is not seen.
  FieldView look(const GameScene& scene);

 private:
  std::optional<ItemLooks> looks_;
};

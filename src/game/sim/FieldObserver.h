// Reads the running level as a player sees it on the screen, for the bots.
#pragma once

#include <optional>

#include "game/fog/FogVeil.h"
#include "game/sim/FieldView.h"
#include "game/sim/ItemLooks.h"

class GameScene;

class FieldObserver {
 public:
  // What the scene's play field shows now; an empty view when it has none. Valuables are judged
  // by their looks, learned on the first look at a level. An item whose picture the drawn fog
  // veils beyond recognition is not seen; the field's grid points so veiled are told instead.
  FieldView look(const GameScene& scene);

 private:
  FogVeil::Frame fogNow(const GameScene& scene);
  static void markUnseen(FieldView& view, const FogVeil::Frame& fog);

  std::optional<ItemLooks> looks_;
  std::optional<FogVeil> veil_;
};

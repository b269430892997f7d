// The level a player plays in, as the game scene of the moment presents it.
#pragma once

#include "game/player/PlayerField.h"

class GameSceneField final : public PlayerField {
 public:
  // The one instance; it holds nothing and reaches the scene anew on every call.
  static GameSceneField& shared();

  ItemCatch* checkItemCollision(const ov::Rect& rect) override;
  void addABomb(bool destroying, float x, float y) override;
  void gotoCheckGoodsInGameScene() override;
  void doNotCheckGoodsInGameScene() override;
};

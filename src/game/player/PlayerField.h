// What a player needs of the level it plays in: the item its claw touches, explosions, and the
// switch of the emptied-field check. The game scene answers in play (GameSceneField); tests
// answer with a field of their own.
#pragma once

#include "engine/base/Rect.h"

class ItemCatch;

class PlayerField {
 public:
  // The first item on the field that the rectangle (world points) touches, or null.
  virtual ItemCatch* checkItemCollision(const ov::Rect& rect) = 0;
  // An explosion at (x, y): a destroying one takes the items in reach, the other is only seen.
  virtual void addABomb(bool destroying, float x, float y) = 0;
  // A hook is back: the field may be empty now.
  virtual void gotoCheckGoodsInGameScene() = 0;
  // A hook is out looking for a catch: the field is not to be judged empty meanwhile.
  virtual void doNotCheckGoodsInGameScene() = 0;

 protected:
  ~PlayerField() = default;
};

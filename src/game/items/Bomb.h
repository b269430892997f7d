// An explosion on the field: 0.6 s of animation, and for a destroying one a blast that takes
// the items it reaches. Bombs cannot be caught.
#pragma once

#include "engine/scene/Node.h"

namespace ov {
class Sprite;
}

class ItemCatch;

class Bomb : public ov::Node {
 public:
  // An initialised, autoreleased explosion that starts animating at once (destroying).
  static Bomb* create();
  // The node, the cached "bomb" animation (built once from "bomb_0.png" ... "bomb_11.png",
  // 0.05 s each), the picture, and the animation followed by bombFinishCallback().
  bool init() override;

  // Whether the blast destroys what it reaches, or is only a picture.
  void setType(bool destroying);
  // Whether the item's picture overlaps the blast area: 70 % of the explosion picture, 35 % of
  // it left of and below the bomb's position and 65 % right of and above it. Both positions are
  // taken in their parents' coordinates. Does not look at the item's removed flag.
  bool checkCollision(const ItemCatch* item) const;
  // The animation has ended: marks the bomb finished for the play field to take away.
  void bombFinishCallback();

  // The blast's animated picture, a child of the bomb.
  ov::Sprite* getSprite() const { return sprite; }

  bool finished = false;   // the animation has ended
  bool applied = false;    // the blast has been applied (once)
  bool destroying = true;  // the blast destroys what it reaches

 private:
  ov::Sprite* sprite = nullptr;  // owned by the child list
};

// The base of everything a hook can catch: its money value, weight and kind, the flags the play
// field and the hooks use to hand it around, its picture, and the overlap test of the catch.
#pragma once

#include "engine/base/Size.h"
#include "engine/scene/Node.h"

namespace ov {
class Sprite;
}

class ItemCatch : public ov::Node {
 public:
  // The node, then an empty picture at the item's origin. False when the node cannot be made.
  bool init() override;

  // Stores the item's code; valuables and animals also take their picture and numbers from it.
  virtual void setIndex(int code);

  // Whether the picture (unscaled, centred on the position) overlaps the rectangle with lower
  // left corner (x, y) and size (w, h), in the parent's coordinates. Edges that only touch do
  // not overlap; a removed item never overlaps.
  bool checkCollision(int x, int y, int w, int h) const;
  // The picture's unscaled size.
  ov::Size getSpriteContentSize() const;
  // The picture, a child of the item; never null after init().
  ov::Sprite* getSprite() const { return sprite; }

  int value = 0;           // money paid when reeled in, before the value rate
  int weight = 0;          // slows the hook that carries it
  bool removed = false;    // gone (paid, blown up, put on a cart); the field drops it
  bool onMap = true;       // lies on the field and can be caught; false while a hook holds it
  bool backToMap = false;  // a hook let it go; the field makes it its child again
  int index = 0;           // valuable code or animal type
  int kind = 0;            // an ItemKind

 protected:
  ov::Sprite* sprite = nullptr;  // owned by the child list
};

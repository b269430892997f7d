// The catch test works on whole points so that an item's hit box is exactly its picture, the
// way the level layouts were tuned.
#include "game/items/ItemCatch.h"

#include "engine/render/Sprite.h"

bool ItemCatch::init() {
  if (!ov::Node::init()) return false;
  sprite = ov::Sprite::create();
  addChild(sprite);
  return true;
}

void ItemCatch::setIndex(int code) {
  index = code;
}

ov::Size ItemCatch::getSpriteContentSize() const {
  return sprite->getContentSize();
}

bool ItemCatch::checkCollision(int x, int y, int w, int h) const {
  if (removed) return false;
  const ov::Size size = getSpriteContentSize();
  const int width = static_cast<int>(size.width);
  const int height = static_cast<int>(size.height);
  const int left = static_cast<int>(getPositionX() - static_cast<float>(width / 2));
  const int bottom = static_cast<int>(getPositionY() - static_cast<float>(height / 2));
  return left + width > x && x + w > left && bottom + height > y && y + h > bottom;
}

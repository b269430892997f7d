/*
 * Sizes a node to the window as measured when init() runs, with scaling and rotation about its
 * centre.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace ov {

Layer* Layer::create() {
  return ov::create<Layer>();
}

Layer::Layer() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Layer::init() {
  setContentSize(Director::getInstance()->getWinSize());
  return Node::init();
}

}  // namespace ov

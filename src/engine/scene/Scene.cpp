/*
 * Sets up a node of the director's window size, its anchor at the centre but ignored for
 * positioning.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace ov {

Scene* Scene::create() {
  return ov::create<Scene>();
}

Scene::Scene() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Scene::init() {
  setContentSize(Director::getInstance()->getWinSize());
  return Node::init();
}

}  // namespace ov

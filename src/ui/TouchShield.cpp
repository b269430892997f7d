// A claimed touch is kept from every listener after this one in the dispatch order, which for
// scene-graph listeners are those of the nodes drawn beneath the panel.
#include "ui/TouchShield.h"

#include <utility>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"

ov::EventListenerTouchOneByOne* TouchShield::listen(ov::Node* owner, BeganHandler onBegan) {
  ov::EventListenerTouchOneByOne* listener = ov::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = std::move(onBegan);
  ov::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener, owner);
  return listener;
}

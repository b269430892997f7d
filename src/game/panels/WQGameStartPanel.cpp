// The listener is bound to the panel, so the dispatcher passes it over while the panel is hidden
// between two level starts.
#include "game/panels/WQGameStartPanel.h"

#include "engine/input/EventDispatcher.h"

void WQGameStartPanel::onEnter() {
  ov::Node::onEnter();
  touchListener = ov::EventListenerTouchOneByOne::create();
  touchListener->setSwallowTouches(true);
  touchListener->onTouchBegan = [](ov::Touch*, ov::Event*) { return true; };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener.get(), this);
}

void WQGameStartPanel::onExit() {
  getEventDispatcher()->removeEventListener(touchListener.get());
  touchListener = nullptr;
  ov::Node::onExit();
}

// The listener is bound to the layer, so a panel over the screen or a paused screen silences it.
#include "ui/BackKeyLayer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "ui/BackKeyRule.h"

void BackKeyLayer::onEnter() {
  Layer::onEnter();
  BackKeyRule::listen(this, [this] { btnBackCallback(); });
}

void BackKeyLayer::onExit() {
  ov::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, false);
  Layer::onExit();
}

// The listener is bound to the layer, so a panel over the screen or a paused screen silences it.
#include "ui/BackKeyLayer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuNavigator.h"
#include "ui/BackKeyRule.h"
#include "ui/menu/BackButton.h"

void BackKeyLayer::onEnter() {
  Layer::onEnter();
  BackKeyRule::listen(this, [this] { btnBackCallback(); });
}

void BackKeyLayer::onExit() {
  ov::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, false);
  Layer::onExit();
}

ov::MenuItemSprite* BackKeyLayer::addBackButton(int zOrder) {
  ov::Menu* menu = ov::Menu::create();
  menu->setPosition(0.0f, 0.0f);
  addChild(menu, zOrder);
  ov::MenuItemSprite* back = BackButton::create([this](ov::Ref*) { btnBackCallback(); });
  // Where the keys start on a screen that names no start of its own.
  ov::MenuNavigator::markStartTarget(*back, ov::MenuNavigator::StartRank::Fallback);
  menu->addChild(back);
  return back;
}

// A second finger that comes down on an item takes the menu over from the first one, so a touch
// whose end never arrives (the screen was paused meanwhile) can never leave the menu stuck.
#include "engine/ui/Menu.h"

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace ov {
namespace {

// The space a child takes along one axis.
float extentOf(const Node* child, bool vertical) {
  return vertical ? child->getContentSize().height * child->getScaleY()
                  : child->getContentSize().width * child->getScaleX();
}

}  // namespace

Menu::Menu() = default;

Menu* Menu::create() {
  return ov::create<Menu>();
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
  return createWithArray(std::vector<MenuItem*>(items));
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  return ov::create<Menu>(items);
}

bool Menu::init() {
  return init({});
}

bool Menu::init(const std::vector<MenuItem*>& items) {
  if (!Layer::init()) return false;
  const Size window = Director::getInstance()->getWinSize();
  setPosition(Vec2(window.width * 0.5f, window.height * 0.5f));
  for (MenuItem* item : items) {
    if (item) addChild(item);
  }
  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
  listener_->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
  listener_->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
  listener_->onTouchCancelled = [this](Touch* touch, Event*) { onTouchCancelled(touch); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener_.get(), this);
  return true;
}

void Menu::onExit() {
  stopTracking();
  Layer::onExit();
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
  const std::vector<Node*>& children = getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint)) {
      return item;
    }
  }
  return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
  if (!enabled_) return false;
  MenuItem* item = itemAt(touch->getLocation());
  if (!item) return false;
  stopTracking();
  trackedItem_ = item;
  trackedTouch_ = touch;
  item->selected();
  return true;
}

void Menu::onTouchMoved(Touch* touch) {
  if (touch != trackedTouch_ || !trackedItem_) return;
  const bool inside = trackedItem_->containsWorldPoint(touch->getLocation());
  if (inside && !trackedItem_->isSelected()) {
    trackedItem_->selected();
  } else if (!inside && trackedItem_->isSelected()) {
    trackedItem_->unselected();
  }
}

void Menu::onTouchEnded(Touch* touch) {
  if (touch != trackedTouch_ || !trackedItem_) return;
  RefPtr<Menu> keepMenu(this);
  RefPtr<MenuItem> item = trackedItem_;
  stopTracking();
  const bool stillOurs = item->getParent() == this && item->isVisible() && item->isEnabled();
  if (stillOurs && item->containsWorldPoint(touch->getLocation())) item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
  if (touch == trackedTouch_) stopTracking();
}

void Menu::stopTracking() {
  if (trackedItem_ && trackedItem_->isSelected()) trackedItem_->unselected();
  trackedItem_ = nullptr;
  trackedTouch_ = nullptr;
}

void Menu::alignItemsVertically(float padding) {
  const std::vector<Node*>& children = getChildren();
  float height = -padding;
  for (const Node* child : children) height += extentOf(child, true) + padding;
  float y = height * 0.5f;
  for (Node* child : children) {
    const float extent = extentOf(child, true);
    child->setPosition(Vec2(0.0f, y - extent * 0.5f));
    y -= extent + padding;
  }
}

void Menu::alignItemsHorizontally(float padding) {
  const std::vector<Node*>& children = getChildren();
  float width = -padding;
  for (const Node* child : children) width += extentOf(child, false) + padding;
  float x = -width * 0.5f;
  for (Node* child : children) {
    const float extent = extentOf(child, false);
    child->setPosition(Vec2(x + extent * 0.5f, 0.0f));
    x += extent + padding;
  }
}

}  // namespace ov

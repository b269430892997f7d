// A menu: a full-window layer whose lower-left corner sits at the window centre by default, so
// items placed at (0, 0) stand in the middle of the screen. It claims a touch that begins on an
// enabled, visible item (the top-most one where items overlap) and swallows it; the item shows
// its pressed face while the touch stays inside it and is activated when the touch ends inside
// it. A touch that ends outside, or is cancelled, activates nothing.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace ov {

class Menu : public Layer {
 public:
  static constexpr float kDefaultPadding = 5.0f;

  static Menu* create();
  // Null items are skipped.
  static Menu* create(std::initializer_list<MenuItem*> items);
  static Menu* createWithArray(const std::vector<MenuItem*>& items);

  // Public for ov::create; use the factories above.
  Menu();
  bool init() override;
  bool init(const std::vector<MenuItem*>& items);

  // A disabled menu claims no touches; a touch it holds already still ends normally.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // Stacks the items top to bottom (or left to right) around the menu's origin, padding points
  // apart, in the order of the children.
  void alignItemsVertically(float padding = kDefaultPadding);
  void alignItemsHorizontally(float padding = kDefaultPadding);

  void onExit() override;

 private:
  bool onTouchBegan(Touch* touch);
  void onTouchMoved(Touch* touch);
  void onTouchEnded(Touch* touch);
  void onTouchCancelled(Touch* touch);
  // The top-most enabled, visible item under the point; null when there is none.
  MenuItem* itemAt(const Vec2& worldPoint) const;
  // Releases the tracked item's pressed face and forgets the touch.
  void stopTracking();

  RefPtr<EventListenerTouchOneByOne> listener_;
  RefPtr<MenuItem> trackedItem_;
  const Touch* trackedTouch_ = nullptr;
  bool enabled_ = true;
};

}  // namespace ov

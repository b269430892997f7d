// The base of every menu item: a node with a callback, an enabled flag and a pressed
// (selected) state that its menu switches while a touch is held on it. Anchor (0.5, 0.5), so an
// item's position is its centre; its touch area is its content box.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace ov {

class MenuItem : public Node {
 public:
  // Receives the item that was activated.
  using Callback = std::function<void(Ref* sender)>;

  static MenuItem* create(Callback callback = {});

  // Public for ov::create; use the factory above.
  MenuItem();
  bool init(Callback callback);

  // Runs the callback with this item as the sender, if the item is enabled.
  virtual void activate();
  // The pressed face on and off; the menu calls these while a touch is held.
  virtual void selected();
  virtual void unselected();
  bool isSelected() const { return selected_; }

  // A disabled item shows its disabled face and its menu never claims a touch on it.
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

  void setCallback(Callback callback) { callback_ = std::move(callback); }

  // Whether a world point lies in the item's content box (edges count as inside).
  bool containsWorldPoint(const Vec2& worldPoint) const;

 private:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

}  // namespace ov

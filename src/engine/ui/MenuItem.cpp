#include "engine/ui/MenuItem.h"

#include "engine/base/RefPtr.h"

namespace ov {

MenuItem::MenuItem() = default;

MenuItem* MenuItem::create(Callback callback) {
  return ov::create<MenuItem>(std::move(callback));
}

bool MenuItem::init(Callback callback) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  callback_ = std::move(callback);
  return true;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The callback may remove this item (or its whole screen); both must outlive the call.
  RefPtr<MenuItem> keep(this);
  const Callback callback = callback_;
  callback(this);
}

void MenuItem::selected() {
  selected_ = true;
}

void MenuItem::unselected() {
  selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
  const Size size = getContentSize();
  return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

}  // namespace ov

#include "engine/ui/HeldKeyGuard.h"

namespace ov {

void HeldKeyGuard::noteFront(Node* front, const std::set<DeviceKey>& keysDown) {
  if (front == front_.get()) return;
  front_ = front;
  refused_ = keysDown;
}

bool HeldKeyGuard::accepts(const EventKeyboard& event) {
  if (event.isPressed()) return !event.isRepeat() && !refused_.contains(event.getDeviceKey());
  return refused_.erase(event.getDeviceKey()) == 0;
}

}  // namespace ov

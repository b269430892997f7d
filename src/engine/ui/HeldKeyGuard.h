// Keeps a screen or panel from acting on key presses it did not see begin. A key that was down
// when the front (the top-most modal panel, else the scene) appeared is refused, press and
// release, until it has been released; a press of a key that is still down (a key held long
// enough to repeat) is always refused. So a key pressed for one screen never acts on the next
// one that comes up under the player's finger.
#pragma once

#include <set>

#include "engine/base/RefPtr.h"
#include "engine/input/EventKeyboard.h"
#include "engine/scene/Node.h"

namespace ov {

class HeldKeyGuard {
 public:
  // Notes the front shown now. When it is another one than before, every key that was down
  // (before the key event being handled, if any) is refused until it is released.
  void noteFront(Node* front, const std::set<DeviceKey>& keysDown);
  // Whether the key event may act on the front.
  bool accepts(const EventKeyboard& event);

 private:
  RefPtr<Node> front_;
  std::set<DeviceKey> refused_;
};

}  // namespace ov

// Where translated input goes: touches in world points and keys with their device. The desktop
// loop records what it is given and hands it on to the event dispatcher.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/input/KeyCode.h"

namespace ov {

class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void touchBegan(int id, Vec2 location) = 0;
  virtual void touchMoved(int id, Vec2 location) = 0;
  virtual void touchEnded(int id, Vec2 location) = 0;
  virtual void touchCancelled(int id, Vec2 location) = 0;
  // A key went down (pressed) or up on the device (EventKeyboard::kKeyboard or a controller).
  virtual void keyChanged(KeyCode key, int device, bool pressed) = 0;
};

}  // namespace ov

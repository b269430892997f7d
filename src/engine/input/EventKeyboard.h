// A key event: which key, pressed or released.
#pragma once

#include "engine/input/Event.h"
#include "engine/input/KeyCode.h"

namespace ov {

class EventKeyboard : public Event {
 public:
  EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
  KeyCode getKeyCode() const { return key_; }
  bool isPressed() const { return pressed_; }

 private:
  KeyCode key_;
  bool pressed_;
};

}  // namespace ov

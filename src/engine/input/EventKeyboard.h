// A key event: which key, pressed or released, and the device it came from (the keyboard, or a
// game controller by its player slot).
#pragma once

#include "engine/input/Event.h"
#include "engine/input/KeyCode.h"

namespace ov {

class EventKeyboard : public Event {
 public:
  // Devices: the keyboard is 0; game controllers are 1, 2, ... in the order they took a slot.
  static constexpr int kKeyboard = 0;

  EventKeyboard(KeyCode key, bool pressed, int device = kKeyboard)
      : Event(Type::Keyboard), key_(key), pressed_(pressed), device_(device) {}
  KeyCode getKeyCode() const { return key_; }
  bool isPressed() const { return pressed_; }
  int getDevice() const { return device_; }

 private:
  KeyCode key_;
  bool pressed_;
  int device_;
};

}  // namespace ov

// A key event: which key, pressed or released, the device it came from (the keyboard, or a
// game controller by its player slot), and whether a press is a repeat of a key still down.
#pragma once

#include <compare>

#include "engine/input/Event.h"
#include "engine/input/KeyCode.h"

namespace ov {

// One key of one device.
struct DeviceKey {
  KeyCode key;
  int device;
  auto operator<=>(const DeviceKey&) const = default;
};

class EventKeyboard : public Event {
 public:
  // Devices: the keyboard is 0; game controllers are 1, 2, ... in the order they took a slot.
  static constexpr int kKeyboard = 0;

  EventKeyboard(KeyCode key, bool pressed, int device = kKeyboard, bool repeat = false)
      : Event(Type::Keyboard), key_(key), pressed_(pressed), repeat_(repeat), device_(device) {}
  KeyCode getKeyCode() const { return key_; }
  bool isPressed() const { return pressed_; }
  // A press of a key that has not been released since its last press (held down).
  bool isRepeat() const { return repeat_; }
  int getDevice() const { return device_; }
  DeviceKey getDeviceKey() const { return {key_, device_}; }

 private:
  KeyCode key_;
  bool pressed_;
  bool repeat_;
  int device_;
};

}  // namespace ov

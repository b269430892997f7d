// Key presses and releases. Keyboard listeners of hidden nodes still hear keys (the back key is not
// about what is drawn); paused and off-stage nodes' listeners do not.
#pragma once

#include <functional>

#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"

namespace ov {

class Event;

class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();
  EventListenerKeyboard() : EventListener(Type::Keyboard) {}
  bool init() { return true; }

  std::function<void(KeyCode, Event*)> onKeyPressed;
  std::function<void(KeyCode, Event*)> onKeyReleased;
};

}  // namespace ov

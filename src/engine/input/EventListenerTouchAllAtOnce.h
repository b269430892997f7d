// Every touch of an event that no one-by-one listener swallowed, together.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/EventListener.h"

namespace ov {

class Event;
class Touch;

class EventListenerTouchAllAtOnce : public EventListener {
 public:
  static EventListenerTouchAllAtOnce* create();
  EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}
  bool init() { return true; }

  using Callback = std::function<void(const std::vector<Touch*>&, Event*)>;
  Callback onTouchesBegan;
  Callback onTouchesMoved;
  Callback onTouchesEnded;
  Callback onTouchesCancelled;
};

}  // namespace ov

// A touch event: what happened and to which touches.
#pragma once

#include <vector>

#include "engine/input/Event.h"

namespace ov {

class Touch;

class EventTouch : public Event {
 public:
  enum class EventCode { Began, Moved, Ended, Cancelled };
  EventTouch(EventCode code, std::vector<Touch*> touches)
      : Event(Type::Touch), code_(code), touches_(std::move(touches)) {}
  EventCode getEventCode() const { return code_; }
  const std::vector<Touch*>& getTouches() const { return touches_; }

 private:
  EventCode code_;
  std::vector<Touch*> touches_;
};

}  // namespace ov

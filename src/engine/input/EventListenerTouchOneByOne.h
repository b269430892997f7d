// One touch at a time. A touch is claimed by returning true from onTouchBegan; only then does
// the listener get the touch's moved, ended and cancelled. A swallowing listener that claims a
// touch keeps it from every listener after it.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/EventListener.h"

namespace ov {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();
  EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
  bool init() { return true; }

  void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
  bool isSwallowTouches() const { return swallowTouches_; }

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

 private:
  friend class EventDispatcher;
  bool swallowTouches_ = false;
  std::vector<Touch*> claimedTouches_;
};

}  // namespace ov

// Input handed straight to the director's event dispatcher.
#pragma once

#include "engine/input/EventDispatcher.h"
#include "engine/platform/InputSink.h"

namespace ov {

// Forwards each call at once and unchanged, keeping no input state of its own; the one choice made
// here is in keyChanged, where the pressed flag picks between the dispatcher's two key methods.
class DispatcherSink : public InputSink {
 public:
  explicit DispatcherSink(EventDispatcher& dispatcher) : dispatcher_(dispatcher) {}

  void touchBegan(int id, Vec2 location) override { dispatcher_.touchBegan(id, location); }
  void touchMoved(int id, Vec2 location) override { dispatcher_.touchMoved(id, location); }
  void touchEnded(int id, Vec2 location) override { dispatcher_.touchEnded(id, location); }
  void touchCancelled(int id, Vec2 location) override { dispatcher_.touchCancelled(id, location); }
  void keyChanged(KeyCode key, int device, bool pressed) override {
    if (pressed)
      dispatcher_.keyPressed(key, device);
    else
      dispatcher_.keyReleased(key, device);
  }

 private:
  // Held by reference, so the dispatcher must outlive this sink.
  EventDispatcher& dispatcher_;
};

}  // namespace ov

// Turns SDL's mouse, finger, key and game-controller events into the engine's touches and keys.
// The left mouse button is touch 0; fingers get ids of their own from 1 up while they are down.
// Window positions become world points through the director's exact-fit mapping. Controllers
// come and go while the game runs; each one's keys carry its player slot as their device.
#pragma once

#include <map>

#include "engine/base/Vec2.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/ControllerSlots.h"
#include "engine/platform/InputSink.h"

union SDL_Event;

namespace ov {

class Director;

class InputTranslator {
 public:
  static constexpr int kMouseTouchId = 0;

  // Handles an input event (controllers plugged in and out too), handing what it means to the
  // sink; false when the event is not input (window, quit, ...).
  bool handle(const SDL_Event& event, const Director& director, InputSink& sink);

  // Cancels every touch that is down (the window lost the focus and will not hear the release).
  void cancelTouches(InputSink& sink);

  // The engine key of an SDL key code; None for keys the game does not know.
  static KeyCode keyFor(int sdlKeyCode);
  // The engine key of an SDL game-controller button; None for buttons without a meaning.
  static KeyCode keyForControllerButton(int sdlButton);

 private:
  int fingerTouchId(long long fingerId, bool allocate);

  Vec2 mouseAt_;  // world point of the mouse touch while it is down
  bool mouseDown_ = false;
  struct Finger {
    int touchId;
    Vec2 at;  // world point last seen
  };
  std::map<long long, Finger> fingers_;  // by SDL finger id
  ControllerSlots controllers_;
};

}  // namespace ov

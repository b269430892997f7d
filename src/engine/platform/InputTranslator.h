// Turns SDL's mouse, finger and key events into the engine's touches and keys. The left mouse
// button is touch 0; fingers get ids of their own from 1 up while they are down. Window
// positions become world points through the director's exact-fit mapping.
#pragma once

#include <map>

#include "engine/input/KeyCode.h"

union SDL_Event;

namespace ov {

class Director;

class InputTranslator {
 public:
  static constexpr int kMouseTouchId = 0;

  // Handles an input event; false when the event is not input (window, quit, ...).
  bool handle(const SDL_Event& event, Director& director);

  // The engine key of an SDL key code; None for keys the game does not know.
  static KeyCode keyFor(int sdlKeyCode);

 private:
  int fingerTouchId(long long fingerId, bool allocate);

  bool mouseDown_ = false;
  std::map<long long, int> fingers_;  // SDL finger id -> touch id
};

}  // namespace ov

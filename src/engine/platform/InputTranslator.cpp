// SDL also reports touches as synthetic mouse events; those are skipped so a finger is not
// delivered twice.
#include "engine/platform/InputTranslator.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace ov {
namespace {

struct KeyMapping {
  SDL_Keycode sdl;
  KeyCode key;
};

// The Android back key is Escape on desktop, and Backspace for keyboards without a handy Escape.
constexpr KeyMapping kKeyMap[] = {
    {SDLK_ESCAPE, KeyCode::Back},  {SDLK_AC_BACK, KeyCode::Back},   {SDLK_BACKSPACE, KeyCode::Back},
    {SDLK_RETURN, KeyCode::Enter}, {SDLK_KP_ENTER, KeyCode::Enter}, {SDLK_SPACE, KeyCode::Space},
    {SDLK_TAB, KeyCode::Tab},      {SDLK_LEFT, KeyCode::Left},      {SDLK_RIGHT, KeyCode::Right},
    {SDLK_UP, KeyCode::Up},        {SDLK_DOWN, KeyCode::Down},      {SDLK_MENU, KeyCode::Menu},
    {SDLK_PAUSE, KeyCode::Pause},
};

Vec2 worldPoint(const Director& director, float windowX, float windowY) {
  return director.convertToGL(Vec2(windowX, windowY));
}

}  // namespace

KeyCode InputTranslator::keyFor(int sdlKeyCode) {
  const auto it = std::ranges::find(kKeyMap, sdlKeyCode, &KeyMapping::sdl);
  if (it != std::end(kKeyMap)) return it->key;
  // Letters, digits and function keys are contiguous in both code sets.
  if (sdlKeyCode >= SDLK_a && sdlKeyCode <= SDLK_z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdlKeyCode - SDLK_a));
  }
  if (sdlKeyCode >= SDLK_0 && sdlKeyCode <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Num0) + (sdlKeyCode - SDLK_0));
  }
  if (sdlKeyCode >= SDLK_F1 && sdlKeyCode <= SDLK_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdlKeyCode - SDLK_F1));
  }
  return KeyCode::None;
}

bool InputTranslator::handle(const SDL_Event& event, Director& director) {
  EventDispatcher& dispatcher = *director.getEventDispatcher();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
        return true;
      }
      mouseDown_ = true;
      dispatcher.touchBegan(kMouseTouchId,
                            worldPoint(director, float(event.button.x), float(event.button.y)));
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return true;
      dispatcher.touchMoved(kMouseTouchId,
                            worldPoint(director, float(event.motion.x), float(event.motion.y)));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          !mouseDown_) {
        return true;
      }
      mouseDown_ = false;
      dispatcher.touchEnded(kMouseTouchId,
                            worldPoint(director, float(event.button.x), float(event.button.y)));
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      const Size frame = director.getFrameSize();
      const Vec2 at =
          worldPoint(director, event.tfinger.x * frame.width, event.tfinger.y * frame.height);
      const int id = fingerTouchId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (id < 0) return true;
      if (event.type == SDL_FINGERDOWN)
        dispatcher.touchBegan(id, at);
      else if (event.type == SDL_FINGERMOTION)
        dispatcher.touchMoved(id, at);
      else {
        dispatcher.touchEnded(id, at);
        fingers_.erase(event.tfinger.fingerId);
      }
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) return true;
      const KeyCode key = keyFor(event.key.keysym.sym);
      if (key == KeyCode::None) return true;
      if (event.type == SDL_KEYDOWN)
        dispatcher.keyPressed(key);
      else
        dispatcher.keyReleased(key);
      return true;
    }
    default:
      return false;
  }
}

int InputTranslator::fingerTouchId(long long fingerId, bool allocate) {
  if (const auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  // The lowest id not in use, so ids stay small like on a phone.
  int id = kMouseTouchId + 1;
  while (std::ranges::any_of(fingers_, [id](const auto& entry) { return entry.second == id; })) {
    ++id;
  }
  fingers_[fingerId] = id;
  return id;
}

}  // namespace ov

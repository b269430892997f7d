// SDL also reports touches as synthetic mouse events; those are skipped so a finger is not
// delivered twice.
#include "engine/platform/InputTranslator.h"

#include <SDL.h>

#include <algorithm>
#include <span>
#include <utility>

#include "engine/input/EventKeyboard.h"
#include "engine/scene/Director.h"
#include "toolchain/Ranges.h"

namespace ov {
namespace {

// One row of a lookup table. The sdl field holds a key code in kKeyMap but a controller button
// number in kControllerMap, so a code must be looked up only in the table of its own kind.
struct KeyMapping {
  int sdl;
  KeyCode key;
};

// The Android back key is Escape on desktop. Backspace stays itself: the game makes it a second
// back key, one the player may bind elsewhere.
constexpr KeyMapping kKeyMap[] = {
    {SDLK_ESCAPE, KeyCode::Back},
    {SDLK_AC_BACK, KeyCode::Back},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_RETURN, KeyCode::Enter},
    {SDLK_KP_ENTER, KeyCode::Enter},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_LEFT, KeyCode::Left},
    {SDLK_RIGHT, KeyCode::Right},
    {SDLK_UP, KeyCode::Up},
    {SDLK_DOWN, KeyCode::Down},
    {SDLK_MENU, KeyCode::Menu},
    {SDLK_PAUSE, KeyCode::Pause},
};

// Controller buttons as the keys a player would reach for: B backs out, A confirms.
constexpr KeyMapping kControllerMap[] = {
    {SDL_CONTROLLER_BUTTON_A, KeyCode::Enter},
    {SDL_CONTROLLER_BUTTON_B, KeyCode::Back},
    {SDL_CONTROLLER_BUTTON_BACK, KeyCode::Back},
    {SDL_CONTROLLER_BUTTON_START, KeyCode::Pause},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::Down},
};

// Searches the table from the front and takes the first match; a code without a row gives None.
KeyCode lookUp(std::span<const KeyMapping> table, int code) {
  const auto it = toolchain::ranges::find(table, code, &KeyMapping::sdl);
  return it == table.end() ? KeyCode::None : it->key;
}

// Letters, digits and function keys are contiguous in both code sets.
KeyCode offsetKey(int code, int first, int last, KeyCode firstKey) {
  // Both ends belong to the range. For SDLK_c with the letter range the offset is 2, which gives
  // the key two after A; checking before the cast keeps outside codes from turning into unrelated
  // keys.
  if (code < first || code > last) return KeyCode::None;
  return static_cast<KeyCode>(static_cast<int>(firstKey) + (code - first));
}

// Unmapped keys and buttons stop here, so the sink is not called with None.
void sendKey(InputSink& sink, KeyCode key, int device, bool pressed) {
  if (key != KeyCode::None) sink.keyChanged(key, device, pressed);
}

}  // namespace

KeyCode InputTranslator::keyFor(int sdlKeyCode) {
  // All four candidates are worked out first, then the first that is not None wins. The table and
  // the three ranges share no codes, so their order does not change the result.
  for (KeyCode key :
       {lookUp(kKeyMap, sdlKeyCode), offsetKey(sdlKeyCode, SDLK_a, SDLK_z, KeyCode::A),
        offsetKey(sdlKeyCode, SDLK_0, SDLK_9, KeyCode::Num0),
        offsetKey(sdlKeyCode, SDLK_F1, SDLK_F12, KeyCode::F1)}) {
    if (key != KeyCode::None) return key;
  }
  return KeyCode::None;
}

KeyCode InputTranslator::keyForControllerButton(int sdlButton) {
  return lookUp(kControllerMap, sdlButton);
}

bool InputTranslator::handle(const SDL_Event& event, const Director& director, InputSink& sink) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& button = event.button;
      // Skipped clicks still return true: they are input events, only with nothing to deliver.
      if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return true;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // Only a change of state goes on. After cancelTouches has cleared mouseDown_, the late
      // release of the button is dropped here, so a cancelled touch does not end a second time.
      if (down == mouseDown_) return true;
      mouseDown_ = down;
      mouseAt_ = director.convertToGL(Vec2(float(button.x), float(button.y)));
      if (down)
        sink.touchBegan(kMouseTouchId, mouseAt_);
      else
        sink.touchEnded(kMouseTouchId, mouseAt_);
      return true;
    }
    case SDL_MOUSEMOTION:
      // Without the button held there is no touch to move, so plain hovering is swallowed.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return true;
      mouseAt_ = director.convertToGL(Vec2(float(event.motion.x), float(event.motion.y)));
      sink.touchMoved(kMouseTouchId, mouseAt_);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      const Size frame = director.getFrameSize();
      // The fraction is scaled to window units before the conversion: x 0.25 in a frame 800 wide
      // becomes 200.
      const Vec2 at =
          director.convertToGL(Vec2(event.tfinger.x * frame.width, event.tfinger.y * frame.height));
      // Only a finger going down may get a new id. A move or lift of a finger that is not in the
      // map, as after cancelTouches, yields -1 and is dropped.
      const int id = fingerTouchId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (id < 0) return true;
      // Remembered so that cancelTouches can report where the finger was last seen.
      fingers_[event.tfinger.fingerId].at = at;
      if (event.type == SDL_FINGERDOWN) {
        sink.touchBegan(id, at);
      } else if (event.type == SDL_FINGERMOTION) {
        sink.touchMoved(id, at);
      } else {
        // The entry goes before the sink is told, which frees the id for the next finger; id and
        // at are copies and stay valid.
        fingers_.erase(event.tfinger.fingerId);
        sink.touchEnded(id, at);
      }
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key makes the system send repeated downs; dropping them leaves one press and one
      // release.
      if (!event.key.repeat) {
        sendKey(sink, keyFor(event.key.keysym.sym), EventKeyboard::kKeyboard,
                event.type == SDL_KEYDOWN);
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      sendKey(sink, keyForControllerButton(event.cbutton.button),
              controllers_.slotOf(event.cbutton.which), event.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERDEVICEADDED:
      // SDL gives a device index here, but an instance id on removal and in button events, so the
      // two numbers must not be mixed up.
      controllers_.open(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      controllers_.close(event.cdevice.which);
      return true;
    default:
      return false;
  }
}

void InputTranslator::cancelTouches(InputSink& sink) {
  if (mouseDown_) {
    mouseDown_ = false;
    sink.touchCancelled(kMouseTouchId, mouseAt_);
  }
  // The map is emptied before the first call, and the loop walks a local copy, so whatever the
  // sink does cannot disturb the iteration.
  const auto fingers = std::exchange(fingers_, {});
  for (const auto& [sdlId, finger] : fingers) sink.touchCancelled(finger.touchId, finger.at);
}

int InputTranslator::fingerTouchId(long long fingerId, bool allocate) {
  if (const auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second.touchId;
  if (!allocate) return -1;
  // The lowest id not in use, so ids stay small like on a phone.
  int id = kMouseTouchId + 1;
  // With ids 1 and 3 in use, 1 is taken and 2 is free, so the new finger gets 2.
  while (toolchain::ranges::any_of(
      fingers_, [id](const auto& entry) { return entry.second.touchId == id; })) {
    ++id;
  }
  fingers_[fingerId] = {id, {}};
  return id;
}

}  // namespace ov

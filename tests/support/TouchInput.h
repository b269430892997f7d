// Input as a player gives it, sent straight to the director's event dispatcher: a tap of one
// finger and a press of a key, each begun and ended within one frame.
#pragma once

#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Director.h"

namespace ovtest {

// One finger (touch id 1) down and up at the point, in design points, with no frame between.
inline void tapAt(ov::Vec2 where) {
  ov::EventDispatcher* dispatcher = ov::Director::getInstance()->getEventDispatcher();
  dispatcher->touchBegan(1, where);
  dispatcher->touchEnded(1, where);
}

// A key of the device pressed and released, with no frame between (a key pressed again before
// its release is a key held down).
inline void pressAndRelease(ov::KeyCode key, int device = ov::EventKeyboard::kKeyboard) {
  ov::EventDispatcher* dispatcher = ov::Director::getInstance()->getEventDispatcher();
  dispatcher->keyPressed(key, device);
  dispatcher->keyReleased(key, device);
}

// The back key pressed and released, with no frame between.
inline void pressAndReleaseBack() {
  pressAndRelease(ov::KeyCode::Back);
}

}  // namespace ovtest

// Input as a player gives it, sent straight to the director's event dispatcher: a tap of one
// finger and a press of the back key, each begun and ended within one frame.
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

// The back key pressed and released, with no frame between.
inline void pressAndReleaseBack() {
  ov::EventDispatcher* dispatcher = ov::Director::getInstance()->getEventDispatcher();
  dispatcher->keyPressed(ov::KeyCode::Back);
  dispatcher->keyReleased(ov::KeyCode::Back);
}

}  // namespace ovtest

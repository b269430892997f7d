/*
 * Makes keyboard listeners through ov::create, with both callbacks still empty.
 */
#include "engine/input/EventListenerKeyboard.h"

namespace ov {

EventListenerKeyboard* EventListenerKeyboard::create() {
  return ov::create<EventListenerKeyboard>();
}

}  // namespace ov

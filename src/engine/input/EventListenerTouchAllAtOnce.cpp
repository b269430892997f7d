/*
 * Makes all-at-once touch listeners through ov::create, with four empty callbacks.
 */
#include "engine/input/EventListenerTouchAllAtOnce.h"

namespace ov {

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
  return ov::create<EventListenerTouchAllAtOnce>();
}

}  // namespace ov

/*
 * Makes one-by-one touch listeners, not swallowing and with no touch claimed.
 */
#include "engine/input/EventListenerTouchOneByOne.h"

namespace ov {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  return ov::create<EventListenerTouchOneByOne>();
}

}  // namespace ov

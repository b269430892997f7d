#include "engine/action/DelayTime.h"

namespace ov {

DelayTime* DelayTime::create(float duration) {
  return ov::create<DelayTime>(duration);
}

bool DelayTime::init(float duration) {
  return initWithDuration(duration);
}

DelayTime* DelayTime::clone() const {
  return create(duration_);
}

}  // namespace ov

/*
 * Stores the elastic period, then leaves the inner action to ActionEase::init and returns its
 * result.
 */
#include "engine/action/EaseElastic.h"

namespace ov {

bool EaseElastic::init(ActionInterval* inner, float period) {
  period_ = period;
  return ActionEase::init(inner);
}

}  // namespace ov

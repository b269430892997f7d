// An action with a duration: everything but RepeatForever.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Timing.h"

namespace ov {

class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  // Parts this short run on the step that reaches them, like instant actions.
  bool isInstant() const { return duration_ <= kTimeEpsilon; }
  void setDuration(float duration) { duration_ = duration; }
  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override { return nullptr; }

 protected:
  float duration_ = 0.0f;
};

}  // namespace ov

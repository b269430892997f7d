// Back ease-out: overshoots by the usual 1.70158 factor and settles.
#pragma once

#include "engine/action/ActionEase.h"
#include "engine/action/ActionInterval.h"

namespace ov {

class EaseBackOut : public ActionEase {
 public:
  static EaseBackOut* create(ActionInterval* inner);
  EaseBackOut* clone() const override;
  ActionEase* reverse() const override;  // EaseBackIn of the reversed inner action
  void update(float t) override;
};

}  // namespace ov

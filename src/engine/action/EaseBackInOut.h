// Back ease at both ends.
#pragma once

#include "engine/action/ActionEase.h"
#include "engine/action/ActionInterval.h"

namespace ov {

class EaseBackInOut : public ActionEase {
 public:
  static EaseBackInOut* create(ActionInterval* inner);
  EaseBackInOut* clone() const override;
  EaseBackInOut* reverse() const override;
  void update(float t) override;
};

}  // namespace ov

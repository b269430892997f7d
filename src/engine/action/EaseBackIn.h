// Back ease-in: pulls back a little before it goes.
#pragma once

#include "engine/action/ActionEase.h"
#include "engine/action/ActionInterval.h"

namespace ov {

class EaseBackIn : public ActionEase {
 public:
  static EaseBackIn* create(ActionInterval* inner);
  EaseBackIn* clone() const override;
  ActionEase* reverse() const override;  // EaseBackOut of the reversed inner action
  void update(float t) override;
};

}  // namespace ov

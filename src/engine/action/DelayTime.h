// Waits; the reverse is the same wait.
#pragma once

#include "engine/action/ActionInterval.h"

namespace ov {

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  bool init(float duration);
  DelayTime* clone() const override;
  DelayTime* reverse() const override { return clone(); }
};

}  // namespace ov

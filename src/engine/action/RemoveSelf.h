// Removes the target from its parent (with cleanup unless asked otherwise).
#pragma once

#include "engine/action/ActionInstant.h"

namespace ov {

class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  bool init(bool cleanup);
  RemoveSelf* clone() const override;
  RemoveSelf* reverse() const override { return clone(); }
  void update(float t) override;

 private:
  bool cleanup_ = true;
};

}  // namespace ov

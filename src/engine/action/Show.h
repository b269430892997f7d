// Makes the target visible.
#pragma once

#include "engine/action/ActionInstant.h"

namespace ov {

class Show : public ActionInstant {
 public:
  static Show* create();
  bool init() { return true; }
  Show* clone() const override;
  ActionInstant* reverse() const override;  // Hide
  void update(float t) override;
};

}  // namespace ov

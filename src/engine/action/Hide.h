// Makes the target invisible.
#pragma once

#include "engine/action/ActionInstant.h"

namespace ov {

class Hide : public ActionInstant {
 public:
  static Hide* create();
  bool init() { return true; }
  Hide* clone() const override;
  ActionInstant* reverse() const override;  // Show
  void update(float t) override;
};

}  // namespace ov

// Calls a function (the usual end-of-animation call-back).
#pragma once

#include <functional>

#include "engine/action/ActionInstant.h"

namespace ov {

class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> callback);
  bool init(std::function<void()> callback);
  CallFunc* clone() const override;
  CallFunc* reverse() const override { return clone(); }
  void update(float t) override;

 private:
  std::function<void()> callback_;
};

}  // namespace ov

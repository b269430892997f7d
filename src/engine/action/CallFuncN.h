// A call-back that is handed the action's target.
#pragma once

#include <functional>

#include "engine/action/ActionInstant.h"

namespace ov {

class Node;

class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(std::function<void(Node*)> callback);
  bool init(std::function<void(Node*)> callback);
  CallFuncN* clone() const override;
  CallFuncN* reverse() const override { return clone(); }
  void update(float t) override;

 private:
  std::function<void(Node*)> callback_;
};

}  // namespace ov

// An action of no duration: does its work in update(1) on the first step that reaches it.
#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace ov {

class Node;

class ActionInstant : public FiniteTimeAction {
 public:
  ActionInstant* clone() const override = 0;
  ActionInstant* reverse() const override { return nullptr; }

  void startWithTarget(Node* target) override;
  bool isDone() const override { return done_; }
  void step(float dt) override;

 private:
  bool done_ = false;
};

}  // namespace ov

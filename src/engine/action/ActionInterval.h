// An action spread over its duration: update(t) with t from 0 to 1. It ends on the step whose
// accumulated time reaches the duration (within kTimeEpsilon), with a final update(1).
#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace ov {

class Node;

class ActionInterval : public FiniteTimeAction {
 public:
  ActionInterval* clone() const override = 0;
  ActionInterval* reverse() const override { return nullptr; }

  void startWithTarget(Node* target) override;
  bool isDone() const override;
  void step(float dt) override;
  // Seconds since the start (may pass the duration by the last step's overshoot).
  double getElapsed() const { return elapsed_; }

 protected:
  bool initWithDuration(float duration);
  // The time an update(t) stands for; t == 1 means the very end, whatever rounding says.
  double timeAt(float t) const;
  double elapsed_ = 0.0;
};

}  // namespace ov

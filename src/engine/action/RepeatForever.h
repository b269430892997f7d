// Repeats an interval action until stopped, carrying one cycle's overshoot into the next so
// that cycles keep exact time.
#pragma once

#include "engine/action/Action.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace ov {

class Node;

class RepeatForever : public Action {
 public:
  static RepeatForever* create(ActionInterval* action);
  bool init(ActionInterval* action);
  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  ActionInterval* getInnerAction() const { return inner_.get(); }

 private:
  RefPtr<ActionInterval> inner_;
};

}  // namespace ov

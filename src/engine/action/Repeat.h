// Plays the inner action `times` times in a row, restarting it on the target each time.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/FiniteTimeAction.h"
#include "engine/base/RefPtr.h"

namespace ov {

class Node;

class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  bool init(FiniteTimeAction* action, unsigned times);
  Repeat* clone() const override;
  Repeat* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  FiniteTimeAction* getInnerAction() const { return inner_.get(); }

 private:
  RefPtr<FiniteTimeAction> inner_;
  unsigned times_ = 1;
  unsigned completed_ = 0;
};

}  // namespace ov

// The base of easing actions: wraps an interval action and bends its time.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace ov {

class Node;

class ActionEase : public ActionInterval {
 public:
  bool init(ActionInterval* inner);
  void startWithTarget(Node* target) override;
  void stop() override;
  ActionInterval* getInnerAction() const { return inner_.get(); }

 protected:
  RefPtr<ActionInterval> inner_;
};

}  // namespace ov

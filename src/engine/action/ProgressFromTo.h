// Progress from one percentage to another on a node that implements ProgressTarget.
#pragma once

#include "engine/action/ActionInterval.h"

namespace ov {

class Node;
class ProgressTarget;

class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
  bool init(float duration, float fromPercentage, float toPercentage);
  ProgressFromTo* clone() const override;
  ProgressFromTo* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float from_ = 0.0f, to_ = 100.0f;
  ProgressTarget* progressTarget_ = nullptr;
};

}  // namespace ov

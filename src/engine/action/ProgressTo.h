// From the percentage the target shows when it starts.
#pragma once

#include "engine/action/ActionInterval.h"

namespace ov {

class Node;
class ProgressTarget;

class ProgressTo : public ActionInterval {
 public:
  static ProgressTo* create(float duration, float percentage);
  bool init(float duration, float percentage);
  ProgressTo* clone() const override;
  ProgressTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float from_ = 0.0f, to_ = 100.0f;
  ProgressTarget* progressTarget_ = nullptr;
};

}  // namespace ov

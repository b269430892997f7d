// Progress over time on a node that implements ProgressTarget (other targets are left alone,
// logged once).
#pragma once

#include "engine/action/Action.h"

namespace ov {

class ProgressTarget;

class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
  bool initWithDuration(float duration, float fromPercentage, float toPercentage);
  ProgressFromTo* clone() const override;
  ProgressFromTo* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float from_ = 0.0f, to_ = 100.0f;
  ProgressTarget* progressTarget_ = nullptr;
};

// From the percentage the target shows when it starts.
class ProgressTo : public ActionInterval {
 public:
  static ProgressTo* create(float duration, float percentage);
  bool initWithDuration(float duration, float percentage);
  ProgressTo* clone() const override;
  ProgressTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float from_ = 0.0f, to_ = 100.0f;
  ProgressTarget* progressTarget_ = nullptr;
};

}  // namespace ov

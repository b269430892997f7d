/*
 * Drives a percentage between two fixed values, whatever the target shows at start.
 */
#include "engine/action/ProgressFromTo.h"

#include "engine/action/ProgressTarget.h"
#include "engine/scene/Node.h"

namespace ov {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
  return ov::create<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float duration, float fromPercentage, float toPercentage) {
  ActionInterval::initWithDuration(duration);
  from_ = fromPercentage;
  to_ = toPercentage;
  return true;
}

ProgressFromTo* ProgressFromTo::clone() const {
  return create(duration_, from_, to_);
}
ProgressFromTo* ProgressFromTo::reverse() const {
  // Swapping the ends is enough, since both are known before the action starts.
  return create(duration_, to_, from_);
}

void ProgressFromTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  progressTarget_ = ProgressTarget::of(target);
}

void ProgressFromTo::update(float t) {
  // A node that is no ProgressTarget leaves the pointer null, and the action runs without effect.
  if (!target_ || !progressTarget_) return;
  // From 20 to 80, t = 0.25 gives 35; t = 1 uses to_ itself, free of rounding.
  progressTarget_->setPercentage(t == 1.0f ? to_ : from_ + (to_ - from_) * t);
}

}  // namespace ov

/*
 * Drives a percentage from the value read at start to a fixed goal.
 */
#include "engine/action/ProgressTo.h"

#include "engine/action/ProgressTarget.h"
#include "engine/scene/Node.h"

namespace ov {

ProgressTo* ProgressTo::create(float duration, float percentage) {
  return ov::create<ProgressTo>(duration, percentage);
}

bool ProgressTo::init(float duration, float percentage) {
  ActionInterval::initWithDuration(duration);
  to_ = percentage;
  return true;
}

ProgressTo* ProgressTo::clone() const {
  // from_ is left out because startWithTarget() reads it afresh on each run.
  return create(duration_, to_);
}

void ProgressTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  progressTarget_ = ProgressTarget::of(target);
  // The 0 is only a filler: update() returns early when there is no progress target.
  from_ = progressTarget_ ? progressTarget_->getPercentage() : 0.0f;
}

void ProgressTo::update(float t) {
  if (!target_ || !progressTarget_) return;
  progressTarget_->setPercentage(t == 1.0f ? to_ : from_ + (to_ - from_) * t);
}

}  // namespace ov

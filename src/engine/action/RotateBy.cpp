/*
 * Turns the target by an offset from the angle read at start.
 */
#include "engine/action/RotateBy.h"

#include "engine/scene/Node.h"

namespace ov {

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
  return ov::create<RotateBy>(duration, deltaDegrees);
}

bool RotateBy::init(float duration, float deltaDegrees) {
  ActionInterval::initWithDuration(duration);
  delta_ = deltaDegrees;
  return true;
}

RotateBy* RotateBy::clone() const {
  return create(duration_, delta_);
}
RotateBy* RotateBy::reverse() const {
  return create(duration_, -delta_);
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateBy::update(float t) {
  // Computed from start_, so rounding does not build up: 30 plus 90 at t = 0.5 gives 75. Unlike in
  // MoveBy, turns made by other code meanwhile are overwritten.
  if (target_) target_->setRotation(start_ + delta_ * t);
}

}  // namespace ov

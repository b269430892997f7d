/*
 * Turns the target to a given angle, choosing the direction at start.
 */
#include "engine/action/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace ov {

RotateTo* RotateTo::create(float duration, float degrees) {
  return ov::create<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
  ActionInterval::initWithDuration(duration);
  goal_ = degrees;
  return true;
}

RotateTo* RotateTo::clone() const {
  return create(duration_, goal_);
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
  start_ = std::fmod(start_, 360.0f);
  diff_ = goal_ - start_;
  // From 350 to 10 the difference is -340, which becomes 20: the node turns on through 360 and
  // ends at 370, the same heading as 10.
  if (diff_ > 180.0f) diff_ -= 360.0f;
  if (diff_ < -180.0f) diff_ += 360.0f;
}

void RotateTo::update(float t) {
  if (target_) target_->setRotation(start_ + diff_ * t);
}

}  // namespace ov

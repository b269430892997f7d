/*
 * Turns a goal position into a JumpBy offset once the start is known.
 */
#include "engine/action/JumpTo.h"

#include "engine/scene/Node.h"

namespace ov {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
  return ov::create<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
  JumpBy::init(duration, Vec2(), height, jumps);
  endPosition_ = position;
  return true;
}

JumpTo* JumpTo::clone() const {
  return create(duration_, endPosition_, height_, jumps_);
}

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  delta_ = endPosition_ - startPosition_;
  drift_ = Vec2();
}

void JumpTo::update(float t) {
  if (!target_) return;
  // Must run before JumpBy::update, which overwrites previousPosition_ and would lose the outside
  // move.
  drift_ += target_->getPosition() - previousPosition_;
  if (t == 1.0f) {
    // Sets the goal directly, so rounding in start plus delta cannot leave the node slightly off.
    target_->setPosition(endPosition_ + drift_);
    previousPosition_ = target_->getPosition();
    return;
  }
  JumpBy::update(t);
}

}  // namespace ov

/*
 * Moves the target along a straight line and adds parabolic hops to y, keeping moves made by other
 * code.
 */
#include "engine/action/JumpBy.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace ov {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
  return ov::create<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
  ActionInterval::initWithDuration(duration);
  delta_ = delta;
  height_ = height;
  // Zero or negative counts become one jump.
  jumps_ = jumps > 0 ? jumps : 1;
  return true;
}

JumpBy* JumpBy::clone() const {
  return create(duration_, delta_, height_, jumps_);
}
JumpBy* JumpBy::reverse() const {
  // Only the travel is negated; the height stays, so the reversed jump still hops the same way.
  return create(duration_, -delta_, height_, jumps_);
}

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  previousPosition_ = startPosition_ = target->getPosition();
}

void JumpBy::update(float t) {
  if (!target_) return;
  const float f = std::fmod(t * static_cast<float>(jumps_), 1.0f);
  // With 2 jumps of height 40, t = 0.25 gives f = 0.5 and the full 40; t = 0.5 gives f = 0, back
  // on the line.
  const float hop = t == 1.0f ? 0.0f : height_ * 4.0f * f * (1.0f - f);
  const Vec2 offset(delta_.x * t, delta_.y * t + hop);
  startPosition_ += target_->getPosition() - previousPosition_;
  const Vec2 position = startPosition_ + offset;
  target_->setPosition(position);
  previousPosition_ = position;
}

}  // namespace ov

#include "engine/action/MoveTo.h"

#include "engine/scene/Node.h"

namespace ov {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  return ov::create<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
  ActionInterval::initWithDuration(duration);
  endPosition_ = position;
  return true;
}

MoveTo* MoveTo::clone() const {
  return create(duration_, endPosition_);
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  delta_ = endPosition_ - startPosition_;
  drift_ = Vec2();
}

void MoveTo::update(float t) {
  if (!target_) return;
  drift_ += target_->getPosition() - previousPosition_;
  // Exactly on the goal at the end (plus what others moved the node meanwhile); eased progress
  // may pass 1 on the way and must overshoot then.
  const Vec2 base = t == 1.0f ? endPosition_ : startPosition_ + delta_ * t;
  const Vec2 position = base + drift_;
  target_->setPosition(position);
  previousPosition_ = position;
}

}  // namespace ov

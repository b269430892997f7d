/*
 * Moves the target by an offset, computing each position from a start point that shifts with
 * outside moves.
 */
#include "engine/action/MoveBy.h"

#include "engine/scene/Node.h"

namespace ov {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  return ov::create<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
  ActionInterval::initWithDuration(duration);
  delta_ = delta;
  return true;
}

MoveBy* MoveBy::clone() const {
  return create(duration_, delta_);
}
MoveBy* MoveBy::reverse() const {
  return create(duration_, -delta_);
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  previousPosition_ = startPosition_ = target->getPosition();
}

void MoveBy::update(float t) {
  if (!target_) return;
  // Stackable: whatever moved the node since the last update moves the start along with it.
  const Vec2 current = target_->getPosition();
  // With delta 100 from 0, t = 0.5 puts the node at 50. If other code moves it to 60, the start
  // becomes 10 and t = 0.6 gives 70.
  startPosition_ += current - previousPosition_;
  const Vec2 position = startPosition_ + delta_ * t;
  target_->setPosition(position);
  previousPosition_ = position;
}

}  // namespace ov

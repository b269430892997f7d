/*
 * Blends a node's scale linearly from what it is at the start to a fixed goal: init stores the
 * goal, startWithTarget reads the start scale, and update sets a point between them on the target.
 */
#include "engine/action/ScaleTo.h"

#include "engine/scene/Node.h"

namespace ov {

ScaleTo* ScaleTo::create(float duration, float scale) {
  return ov::create<ScaleTo>(duration, scale, scale);
}
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return ov::create<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
  ActionInterval::initWithDuration(duration);
  endScaleX_ = scaleX;
  endScaleY_ = scaleY;
  return true;
}

ScaleTo* ScaleTo::clone() const {
  return create(duration_, endScaleX_, endScaleY_);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startScaleX_ = target->getScaleX();
  startScaleY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
  if (!target_) return;
  // Sets the goal itself at the end, since start + (end - start) can miss it by float rounding.
  if (t == 1.0f) {
    target_->setScale(endScaleX_, endScaleY_);
  } else {
    target_->setScale(startScaleX_ + (endScaleX_ - startScaleX_) * t,
                      startScaleY_ + (endScaleY_ - startScaleY_) * t);
  }
}

}  // namespace ov

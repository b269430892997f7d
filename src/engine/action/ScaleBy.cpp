/*
 * Scales a node by factors and leaves the blending to ScaleTo: each start works out a new end
 * scale, which ScaleTo::update then runs to.
 */
#include "engine/action/ScaleBy.h"

#include "engine/scene/Node.h"

namespace ov {

ScaleBy* ScaleBy::create(float duration, float scale) {
  return create(duration, scale, scale);
}
ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
  return ov::create<ScaleBy>(duration, scaleX, scaleY);
}

bool ScaleBy::init(float duration, float scaleX, float scaleY) {
  factorX_ = scaleX;
  factorY_ = scaleY;
  return ScaleTo::init(duration, scaleX, scaleY);
}

ScaleBy* ScaleBy::clone() const {
  return create(duration_, factorX_, factorY_);
}
ScaleBy* ScaleBy::reverse() const {
  return create(duration_, 1.0f / factorX_, 1.0f / factorY_);
}

void ScaleBy::startWithTarget(Node* target) {
  // Must come first, as it reads the start scale: from 3, factor 2 ends at 6.
  ScaleTo::startWithTarget(target);
  endScaleX_ = startScaleX_ * factorX_;
  endScaleY_ = startScaleY_ * factorY_;
}

}  // namespace ov

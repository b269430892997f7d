#include "engine/action/ActionInterval.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace ov {

bool ActionInterval::initWithDuration(float duration) {
  duration_ = std::max(duration, 0.0f);
  elapsed_ = 0.0;
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0.0;
}

double ActionInterval::timeAt(float t) const {
  return t >= 1.0f ? static_cast<double>(duration_) + kTimeEpsilon
                   : static_cast<double>(t) * duration_;
}

bool ActionInterval::isDone() const {
  return elapsed_ >= duration_ - kTimeEpsilon;
}

void ActionInterval::step(float dt) {
  elapsed_ += dt;
  float t = 1.0f;
  if (!isDone()) t = static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
  update(t);
}

}  // namespace ov

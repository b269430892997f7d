#include "engine/action/RepeatForever.h"

#include <algorithm>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace ov {

RepeatForever* RepeatForever::create(ActionInterval* action) {
  return ov::create<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
  if (!action) return false;
  inner_ = action;
  return true;
}

RepeatForever* RepeatForever::clone() const {
  return create(inner_->clone());
}

RepeatForever* RepeatForever::reverse() const {
  ActionInterval* reversed = inner_->reverse();
  return reversed ? create(reversed) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
  if (!target_) return;
  RefPtr<Action> keep(this);
  Node* target = target_;
  inner_->step(dt);
  // A cycle that ends mid-step hands the rest of the step to the next cycle. A cycle of no
  // length runs once per step (it would otherwise never let the step end).
  int cycles = 0;
  while (target_ && inner_->isDone()) {
    const double overshoot = std::max(0.0, inner_->getElapsed() - inner_->getDuration());
    inner_->stop();
    inner_->startWithTarget(target);
    if (inner_->getDuration() <= kTimeEpsilon || ++cycles > 10000) break;
    inner_->step(static_cast<float>(overshoot));
  }
}

}  // namespace ov

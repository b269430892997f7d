#include "engine/action/ActionInstant.h"

#include "engine/scene/Node.h"

namespace ov {

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float /*dt*/) {
  done_ = true;
  update(1.0f);
}

}  // namespace ov

#include "engine/action/ActionEase.h"

#include "engine/scene/Node.h"

namespace ov {

bool ActionEase::init(ActionInterval* inner) {
  if (!inner) return false;
  inner_ = inner;
  ActionInterval::initWithDuration(inner->getDuration());
  return true;
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

}  // namespace ov

#include "engine/action/Action.h"

#include "engine/scene/Node.h"

namespace ov {

void Action::startWithTarget(Node* target) {
  target_ = target;
  originalTarget_ = target;
}

void Action::stop() {
  target_ = nullptr;
}

}  // namespace ov

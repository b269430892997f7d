/*
 * Hides the target in update(), whatever the progress value, and hands back a Show as its reverse.
 */
#include "engine/action/Hide.h"

#include "engine/action/Show.h"
#include "engine/scene/Node.h"

namespace ov {

Hide* Hide::create() {
  return ov::create<Hide>();
}
Hide* Hide::clone() const {
  return create();
}
ActionInstant* Hide::reverse() const {
  return Show::create();
}
void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

}  // namespace ov

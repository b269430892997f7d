/*
 * Makes the target visible in its update, whatever time is passed in, and names Hide as its
 * reverse.
 */
#include "engine/action/Show.h"

#include "engine/action/Hide.h"
#include "engine/scene/Node.h"

namespace ov {

Show* Show::create() {
  return ov::create<Show>();
}
Show* Show::clone() const {
  return create();
}
ActionInstant* Show::reverse() const {
  return Hide::create();
}
void Show::update(float) {
  if (target_) target_->setVisible(true);
}

}  // namespace ov

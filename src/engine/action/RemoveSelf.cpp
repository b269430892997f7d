/*
 * Detaches the target from its parent in update(); the cleanup choice carries over to clones, and
 * so to reverse().
 */
#include "engine/action/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace ov {

RemoveSelf* RemoveSelf::create(bool cleanup) {
  return ov::create<RemoveSelf>(cleanup);
}
bool RemoveSelf::init(bool cleanup) {
  cleanup_ = cleanup;
  return true;
}
RemoveSelf* RemoveSelf::clone() const {
  return create(cleanup_);
}
void RemoveSelf::update(float) {
  if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace ov

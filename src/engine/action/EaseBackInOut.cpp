#include "engine/action/EaseBackInOut.h"

#include "engine/action/Tween.h"

namespace ov {

EaseBackInOut* EaseBackInOut::create(ActionInterval* inner) {
  return ov::create<EaseBackInOut>(inner);
}
EaseBackInOut* EaseBackInOut::clone() const {
  return create(inner_->clone());
}
EaseBackInOut* EaseBackInOut::reverse() const {
  ActionInterval* r = inner_->reverse();
  return r ? create(r) : nullptr;
}
void EaseBackInOut::update(float t) {
  inner_->update(tween::backEaseInOut(t));
}

}  // namespace ov

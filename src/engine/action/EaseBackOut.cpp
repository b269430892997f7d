#include "engine/action/EaseBackOut.h"

#include "engine/action/EaseBackIn.h"
#include "engine/action/Tween.h"

namespace ov {

EaseBackOut* EaseBackOut::create(ActionInterval* inner) {
  return ov::create<EaseBackOut>(inner);
}
EaseBackOut* EaseBackOut::clone() const {
  return create(inner_->clone());
}
ActionEase* EaseBackOut::reverse() const {
  ActionInterval* r = inner_->reverse();
  return r ? EaseBackIn::create(r) : nullptr;
}
void EaseBackOut::update(float t) {
  inner_->update(tween::backEaseOut(t));
}

}  // namespace ov

#include "engine/action/EaseBackIn.h"

#include "engine/action/EaseBackOut.h"
#include "engine/action/Tween.h"

namespace ov {

EaseBackIn* EaseBackIn::create(ActionInterval* inner) {
  return ov::create<EaseBackIn>(inner);
}
EaseBackIn* EaseBackIn::clone() const {
  return create(inner_->clone());
}
ActionEase* EaseBackIn::reverse() const {
  ActionInterval* r = inner_->reverse();
  return r ? EaseBackOut::create(r) : nullptr;
}
void EaseBackIn::update(float t) {
  inner_->update(tween::backEaseIn(t));
}

}  // namespace ov

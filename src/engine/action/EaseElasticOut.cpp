/*
 * Bends progress through tween::elasticEaseOut before the inner action sees it.
 */
#include "engine/action/EaseElasticOut.h"

#include "engine/action/EaseElasticIn.h"
#include "engine/action/Tween.h"

namespace ov {

EaseElasticOut* EaseElasticOut::create(ActionInterval* inner, float period) {
  return ov::create<EaseElasticOut>(inner, period);
}
EaseElasticOut* EaseElasticOut::clone() const {
  return create(inner_->clone(), period_);
}
EaseElastic* EaseElasticOut::reverse() const {
  ActionInterval* r = inner_->reverse();
  // The period carries over to the opposite easing; an inner action without a reverse gives null
  // here.
  return r ? EaseElasticIn::create(r, period_) : nullptr;
}
void EaseElasticOut::update(float t) {
  inner_->update(tween::elasticEaseOut(t, period_));
}

}  // namespace ov

/*
 * Bends progress through tween::elasticEaseIn before the inner action sees it.
 */
#include "engine/action/EaseElasticIn.h"

#include "engine/action/EaseElasticOut.h"
#include "engine/action/Tween.h"

namespace ov {

EaseElasticIn* EaseElasticIn::create(ActionInterval* inner, float period) {
  return ov::create<EaseElasticIn>(inner, period);
}
EaseElasticIn* EaseElasticIn::clone() const {
  return create(inner_->clone(), period_);
}
EaseElastic* EaseElasticIn::reverse() const {
  ActionInterval* r = inner_->reverse();
  // Actions such as MoveTo return null from reverse(); this easing then has no reverse either.
  return r ? EaseElasticOut::create(r, period_) : nullptr;
}
void EaseElasticIn::update(float t) {
  inner_->update(tween::elasticEaseIn(t, period_));
}

}  // namespace ov

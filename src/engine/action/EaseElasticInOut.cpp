/*
 * Bends progress through tween::elasticEaseInOut before the inner action sees it.
 */
#include "engine/action/EaseElasticInOut.h"

#include "engine/action/Tween.h"

namespace ov {

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* inner, float period) {
  return ov::create<EaseElasticInOut>(inner, period);
}
EaseElasticInOut* EaseElasticInOut::clone() const {
  return create(inner_->clone(), period_);
}
EaseElasticInOut* EaseElasticInOut::reverse() const {
  ActionInterval* r = inner_->reverse();
  // The reverse stays in this class, unlike the one-sided elastic easings, which swap In for Out.
  return r ? create(r, period_) : nullptr;
}
void EaseElasticInOut::update(float t) {
  inner_->update(tween::elasticEaseInOut(t, period_));
}

}  // namespace ov

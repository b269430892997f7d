// Elastic ease-out: overshoots and springs into place.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/EaseElastic.h"
#include "engine/action/Tween.h"

namespace ov {

class EaseElasticOut : public EaseElastic {
 public:
  static EaseElasticOut* create(ActionInterval* inner, float period = tween::kDefaultElasticPeriod);
  EaseElasticOut* clone() const override;
  EaseElastic* reverse() const override;  // EaseElasticIn of the reversed inner action
  void update(float t) override;
};

}  // namespace ov

// Elastic ease-in: swings before it leaves.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/EaseElastic.h"
#include "engine/action/Tween.h"

namespace ov {

class EaseElasticIn : public EaseElastic {
 public:
  static EaseElasticIn* create(ActionInterval* inner, float period = tween::kDefaultElasticPeriod);
  EaseElasticIn* clone() const override;
  EaseElastic* reverse() const override;  // EaseElasticOut of the reversed inner action
  void update(float t) override;
};

}  // namespace ov

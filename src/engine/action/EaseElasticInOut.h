// Elastic ease at both ends.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/EaseElastic.h"
#include "engine/action/Tween.h"

namespace ov {

class EaseElasticInOut : public EaseElastic {
 public:
  static EaseElasticInOut* create(ActionInterval* inner,
                                  float period = tween::kDefaultElasticPeriod);
  EaseElasticInOut* clone() const override;
  // Wraps the reversed inner action with the same period, or returns null when the inner action
  // has no reverse.
  EaseElasticInOut* reverse() const override;
  void update(float t) override;
};

}  // namespace ov

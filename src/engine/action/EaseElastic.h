// Elastic easings share a period (default 0.3).
#pragma once

#include "engine/action/ActionEase.h"
#include "engine/action/ActionInterval.h"
#include "engine/action/Tween.h"

namespace ov {

class EaseElastic : public ActionEase {
 public:
  bool init(ActionInterval* inner, float period = tween::kDefaultElasticPeriod);
  float getPeriod() const { return period_; }

 protected:
  float period_ = tween::kDefaultElasticPeriod;
};

}  // namespace ov

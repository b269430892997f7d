// Easing: wraps an interval action and bends its time. The formulas are in ov::tween so tests
// and other code can use them directly. Every curve maps 0 to 0 and 1 to 1 exactly.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/RefPtr.h"

namespace ov {

namespace tween {
inline constexpr float kDefaultElasticPeriod = 0.3f;
inline constexpr float kBackOvershoot = 1.70158f;
// Out: 2^(-10t) * sin((t - p/4) * 2pi / p) + 1.
float elasticEaseOut(float t, float period);
float elasticEaseIn(float t, float period);
float elasticEaseInOut(float t, float period);
// In: t^2 ((s + 1)t - s) with s = 1.70158; Out mirrors it; InOut uses s * 1.525.
float backEaseIn(float t);
float backEaseOut(float t);
float backEaseInOut(float t);
}  // namespace tween

class ActionEase : public ActionInterval {
 public:
  bool init(ActionInterval* inner);
  void startWithTarget(Node* target) override;
  void stop() override;
  ActionInterval* getInnerAction() const { return inner_.get(); }

 protected:
  RefPtr<ActionInterval> inner_;
};

class EaseElastic : public ActionEase {
 public:
  bool init(ActionInterval* inner, float period = tween::kDefaultElasticPeriod);
  float getPeriod() const { return period_; }

 protected:
  float period_ = tween::kDefaultElasticPeriod;
};

class EaseElasticIn : public EaseElastic {
 public:
  static EaseElasticIn* create(ActionInterval* inner, float period = tween::kDefaultElasticPeriod);
  EaseElasticIn* clone() const override;
  EaseElastic* reverse() const override;  // EaseElasticOut of the reversed inner action
  void update(float t) override;
};

class EaseElasticOut : public EaseElastic {
 public:
  static EaseElasticOut* create(ActionInterval* inner, float period = tween::kDefaultElasticPeriod);
  EaseElasticOut* clone() const override;
  EaseElastic* reverse() const override;  // EaseElasticIn of the reversed inner action
  void update(float t) override;
};

class EaseElasticInOut : public EaseElastic {
 public:
  static EaseElasticInOut* create(ActionInterval* inner,
                                  float period = tween::kDefaultElasticPeriod);
  EaseElasticInOut* clone() const override;
  EaseElasticInOut* reverse() const override;
  void update(float t) override;
};

class EaseBackIn : public ActionEase {
 public:
  static EaseBackIn* create(ActionInterval* inner);
  EaseBackIn* clone() const override;
  ActionEase* reverse() const override;  // EaseBackOut of the reversed inner action
  void update(float t) override;
};

class EaseBackOut : public ActionEase {
 public:
  static EaseBackOut* create(ActionInterval* inner);
  EaseBackOut* clone() const override;
  ActionEase* reverse() const override;  // EaseBackIn of the reversed inner action
  void update(float t) override;
};

class EaseBackInOut : public ActionEase {
 public:
  static EaseBackInOut* create(ActionInterval* inner);
  EaseBackInOut* clone() const override;
  EaseBackInOut* reverse() const override;
  void update(float t) override;
};

}  // namespace ov

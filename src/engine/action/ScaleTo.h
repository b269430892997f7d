// Scales to a factor (both axes or each); ends exactly on it.
#pragma once

#include "engine/action/ActionInterval.h"

namespace ov {

class Node;

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  bool init(float duration, float scaleX, float scaleY);
  ScaleTo* clone() const override;
  ScaleTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float startScaleX_ = 1.0f, startScaleY_ = 1.0f;
  float endScaleX_ = 1.0f, endScaleY_ = 1.0f;
};

}  // namespace ov

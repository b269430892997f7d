// Turns the short way round to the angle (degrees clockwise).
#pragma once

#include "engine/action/ActionInterval.h"

namespace ov {

class Node;

class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  bool init(float duration, float degrees);
  RotateTo* clone() const override;
  RotateTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float goal_ = 0.0f;
  float start_ = 0.0f;
  float diff_ = 0.0f;
};

}  // namespace ov

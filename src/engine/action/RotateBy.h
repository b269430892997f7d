// Turns by an angle in degrees, clockwise for positive angles.
#pragma once

#include "engine/action/ActionInterval.h"

namespace ov {

class Node;

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float deltaDegrees);
  bool init(float duration, float deltaDegrees);
  RotateBy* clone() const override;
  RotateBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float delta_ = 0.0f;
  float start_ = 0.0f;
};

}  // namespace ov

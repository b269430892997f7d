// Multiplies the scale the node has when the action starts.
#pragma once

#include "engine/action/ScaleTo.h"

namespace ov {

class Node;

class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  bool init(float duration, float scaleX, float scaleY);
  ScaleBy* clone() const override;
  ScaleBy* reverse() const override;
  void startWithTarget(Node* target) override;

 private:
  float factorX_ = 1.0f, factorY_ = 1.0f;
};

}  // namespace ov

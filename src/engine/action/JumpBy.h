// Moves by delta while hopping: y gains height * 4f(1 - f), f the fraction within each jump.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace ov {

class Node;

class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
  bool init(float duration, const Vec2& delta, float height, int jumps);
  JumpBy* clone() const override;
  JumpBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Vec2 delta_;
  float height_ = 0.0f;
  int jumps_ = 1;
  Vec2 startPosition_;
  Vec2 previousPosition_;
};

}  // namespace ov

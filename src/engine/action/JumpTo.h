// Jumps to a position; ends exactly there.
#pragma once

#include "engine/action/JumpBy.h"
#include "engine/base/Vec2.h"

namespace ov {

class Node;

class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
  bool init(float duration, const Vec2& position, float height, int jumps);
  JumpTo* clone() const override;
  JumpTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  Vec2 endPosition_;
  Vec2 drift_;  // moves made by others while this runs
};

}  // namespace ov

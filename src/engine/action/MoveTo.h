// Moves to a position and ends exactly there (plus what others moved the node meanwhile).
#pragma once

#include "engine/action/MoveBy.h"
#include "engine/base/Vec2.h"

namespace ov {

class Node;

class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  bool init(float duration, const Vec2& position);
  MoveTo* clone() const override;
  MoveTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  Vec2 endPosition_;
  Vec2 drift_;  // moves made by others while this runs
};

}  // namespace ov

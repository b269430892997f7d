// Moves by an offset. Stackable: each update adds its change to wherever the node is now, so
// two moves at once add up and a node moved by other code keeps that move.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace ov {

class Node;

class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  bool init(float duration, const Vec2& delta);
  MoveBy* clone() const override;
  MoveBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Vec2 delta_;
  Vec2 startPosition_;
  Vec2 previousPosition_;
};

}  // namespace ov

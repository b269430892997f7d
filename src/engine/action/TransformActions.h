// Move, jump, scale and rotate. The "By" actions (and Move/JumpTo, built on them) are stackable:
// each update adds its change to wherever the node is now, so two moves at once add up and a
// node moved by other code keeps that move. The "To" actions end exactly on their goal.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Vec2.h"

namespace ov {

class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  bool initWithDuration(float duration, const Vec2& delta);
  MoveBy* clone() const override;
  MoveBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Vec2 delta_;
  Vec2 startPosition_;
  Vec2 previousPosition_;
};

class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  bool initWithDuration(float duration, const Vec2& position);
  MoveTo* clone() const override;
  MoveTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  Vec2 endPosition_;
  Vec2 drift_;  // moves made by others while this runs
};

// Moves by delta while hopping: y gains height * 4f(1 - f), f the fraction within each jump.
class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
  bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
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

class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
  bool initWithDuration(float duration, const Vec2& position, float height, int jumps);
  JumpTo* clone() const override;
  JumpTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  Vec2 endPosition_;
};

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  bool initWithDuration(float duration, float scaleX, float scaleY);
  ScaleTo* clone() const override;
  ScaleTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float startScaleX_ = 1.0f, startScaleY_ = 1.0f;
  float endScaleX_ = 1.0f, endScaleY_ = 1.0f;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  ScaleBy* clone() const override;
  ScaleBy* reverse() const override;
  void startWithTarget(Node* target) override;

 private:
  float factorX_ = 1.0f, factorY_ = 1.0f;
};

// Turns the short way round to the angle (degrees clockwise).
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  bool initWithDuration(float duration, float degrees);
  RotateTo* clone() const override;
  RotateTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float goal_ = 0.0f;
  float start_ = 0.0f;
  float diff_ = 0.0f;
};

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float deltaDegrees);
  bool initWithDuration(float duration, float deltaDegrees);
  RotateBy* clone() const override;
  RotateBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float delta_ = 0.0f;
  float start_ = 0.0f;
};

}  // namespace ov

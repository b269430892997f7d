// The action bases. An action changes its target over time; the action manager steps it every
// frame from the step after runAction.
//
//  - Action: anything steppable (RepeatForever is one; it never ends).
//  - FiniteTimeAction: has a duration.
//  - ActionInterval: update(t) with t from 0 to 1 over its duration; it ends on the step whose
//    accumulated time reaches the duration (within kTimeEpsilon), with a final update(1).
//  - ActionInstant: duration 0; does its work in update(1) on the first step.
//
// clone() copies the recipe (not the progress); reverse() gives the action that undoes it, or
// null where that is meaningless (the "To" actions). Both return autoreleased objects.
#pragma once

#include "engine/base/Ref.h"

namespace ov {

class Node;

class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  virtual Action* clone() const = 0;
  virtual Action* reverse() const { return nullptr; }

  // Called by the action manager (and by composite actions for their parts).
  virtual void startWithTarget(Node* target);
  // Called when the action has ended by itself; the target is forgotten.
  virtual void stop();
  virtual bool isDone() const { return true; }
  virtual void step(float dt) = 0;
  // Progress t in [0, 1] (easing may briefly leave that range).
  virtual void update(float t) { (void)t; }

  Node* getTarget() const { return target_; }
  Node* getOriginalTarget() const { return originalTarget_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;
  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
  int tag_ = INVALID_TAG;
};

class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float duration) { duration_ = duration; }
  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override { return nullptr; }

 protected:
  float duration_ = 0.0f;
};

class ActionInterval : public FiniteTimeAction {
 public:
  ActionInterval* clone() const override = 0;
  ActionInterval* reverse() const override { return nullptr; }

  void startWithTarget(Node* target) override;
  bool isDone() const override;
  void step(float dt) override;
  // Seconds since the start (may pass the duration by the last step's overshoot).
  double getElapsed() const { return elapsed_; }

 protected:
  bool initWithDuration(float duration);
  double elapsed_ = 0.0;
};

class ActionInstant : public FiniteTimeAction {
 public:
  ActionInstant* clone() const override = 0;
  ActionInstant* reverse() const override { return nullptr; }

  void startWithTarget(Node* target) override;
  bool isDone() const override { return done_; }
  void step(float dt) override;

 private:
  bool done_ = false;
};

}  // namespace ov

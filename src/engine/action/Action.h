// The root of all actions. An action changes its target over time; the action manager steps it
// every frame from the step after runAction. clone() copies the recipe (not the progress);
// reverse() gives the action that undoes it, or null where that is meaningless (the "To"
// actions). Both return autoreleased objects.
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

}  // namespace ov

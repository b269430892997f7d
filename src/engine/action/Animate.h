// Plays a frame animation on a node that implements FrameTarget. Each frame lasts the
// animation's delay per unit; the whole plays getLoops() times. Frame i of a loop shows from
// the step that reaches i * delay. When it ends, the frame shown before it is put back if the
// animation says so.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace ov {

class Animation;
class FrameTarget;
class SpriteFrame;

class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  bool init(Animation* animation);
  // Out of line: the holders below need the complete Animation and SpriteFrame.
  Animate();
  ~Animate() override;
  Animate* clone() const override;
  // Plays the frames backwards.
  Animate* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Animation* getAnimation() const { return animation_.get(); }

 private:
  RefPtr<Animation> animation_;
  bool reversed_ = false;
  FrameTarget* frameTarget_ = nullptr;
  RefPtr<SpriteFrame> originalFrame_;  // held while running, to be put back at the end
  int shownIndex_ = -1;
};

}  // namespace ov

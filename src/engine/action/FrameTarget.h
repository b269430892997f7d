// What Animate drives: a node that shows one sprite frame at a time (the sprite).
#pragma once

namespace ov {

class SpriteFrame;

class FrameTarget {
 public:
  virtual ~FrameTarget() = default;
  virtual void setDisplayFrame(SpriteFrame* frame) = 0;
  // The frame shown now (Animate puts it back at the end when the animation asks for that).
  virtual SpriteFrame* getDisplayFrame() const = 0;
};

}  // namespace ov

// A frame animation: sprite frames shown one after another, delayPerUnit seconds each, played
// loops times. The Animate action reads it; the animation only describes.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"

namespace ov {

class Animation : public Ref {
 public:
  // Null frames in the list are dropped. Autoreleased; holds a reference to each frame.
  static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                           unsigned loops = 1);

  // Public for ov::create; use create() above.
  Animation() = default;
  bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

  const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
  float getDelayPerUnit() const { return delayPerUnit_; }
  unsigned getLoops() const { return loops_; }
  // Whether the sprite shows its earlier frame again when the animation ends (off by default).
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
  // frames x delay x loops, in seconds.
  float getDuration() const;

 private:
  std::vector<RefPtr<SpriteFrame>> frames_;
  float delayPerUnit_ = 0.0f;
  unsigned loops_ = 1;
  bool restoreOriginalFrame_ = false;
};

}  // namespace ov

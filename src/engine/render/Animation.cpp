// Frame animations as data.
#include "engine/render/Animation.h"

namespace ov {

// Builds an animation from a list of frames and works out its playing time.
Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                             unsigned loops) {
  return ov::create<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
  frames_.reserve(frames.size());
  for (SpriteFrame* frame : frames) {
    if (frame) frames_.emplace_back(frame);
  }
  delayPerUnit_ = delayPerUnit;
  loops_ = loops;
  return true;
}

float Animation::getDuration() const {
  // Counts only the frames init() kept: four pointers, one of them null, at 0.1 s and 2 loops give
  // 3 x 0.1 x 2 = 0.6 s.
  return static_cast<float>(frames_.size()) * delayPerUnit_ * static_cast<float>(loops_);
}

}  // namespace ov

#include "engine/action/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/action/FrameTarget.h"
#include "engine/base/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace ov {

Animate::Animate() = default;
Animate::~Animate() = default;

Animate* Animate::create(Animation* animation) {
  return ov::create<Animate>(animation);
}

bool Animate::init(Animation* animation) {
  if (!animation) return false;
  animation_ = animation;
  const float loops = static_cast<float>(std::max(animation->getLoops(), 1u));
  return initWithDuration(static_cast<float>(animation->getFrames().size()) *
                          animation->getDelayPerUnit() * loops);
}

Animate* Animate::clone() const {
  Animate* copy = create(animation_.get());
  copy->reversed_ = reversed_;
  return copy;
}

Animate* Animate::reverse() const {
  Animate* copy = clone();
  copy->reversed_ = !reversed_;
  return copy;
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  frameTarget_ = dynamic_cast<FrameTarget*>(target);
  if (!frameTarget_) logErrorOnce("action", "an animation was run on a node that shows no frames");
  originalFrame_ = frameTarget_ && animation_->getRestoreOriginalFrame()
                       ? frameTarget_->getDisplayFrame()
                       : nullptr;
  shownIndex_ = -1;
}

void Animate::update(float t) {
  const auto& frames = animation_->getFrames();
  const int count = static_cast<int>(frames.size());
  const double delay = animation_->getDelayPerUnit();
  if (!target_ || !frameTarget_ || count == 0) return;
  const int total = count * static_cast<int>(std::max(animation_->getLoops(), 1u));
  // Frame k shows from the step that reaches k * delay; the end shows the last frame.
  const int reached =
      delay > 0.0 ? static_cast<int>(std::floor((timeAt(t) + kTimeEpsilon) / delay)) : total;
  int index = std::clamp(reached, 0, total - 1) % count;
  if (reversed_) index = count - 1 - index;
  if (index == shownIndex_) return;
  shownIndex_ = index;
  frameTarget_->setDisplayFrame(frames[static_cast<std::size_t>(index)].get());
}

void Animate::stop() {
  if (frameTarget_ && originalFrame_) frameTarget_->setDisplayFrame(originalFrame_.get());
  originalFrame_ = nullptr;
  ActionInterval::stop();
}

}  // namespace ov

/*
 * Blends the target's opacity from the value read at start to a fixed goal.
 */
#include "engine/action/FadeTo.h"

#include "engine/scene/Node.h"

namespace ov {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
  return ov::create<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, std::uint8_t opacity) {
  ActionInterval::initWithDuration(duration);
  toOpacity_ = opacity;
  return true;
}

FadeTo* FadeTo::clone() const {
  return create(duration_, toOpacity_);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  fromOpacity_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (!target_) return;
  const float value = fromOpacity_ + (static_cast<float>(toOpacity_) - fromOpacity_) * t;
  // Eased progress can leave 0 to 1, and casting a float outside the byte range is undefined: 0 to
  // 255 at t = 1.1 gives 280.5, held at 255.
  const float clamped = value < 0.0f ? 0.0f : value > 255.0f ? 255.0f : value;
  target_->setOpacity(t == 1.0f ? toOpacity_ : static_cast<std::uint8_t>(clamped));
}

}  // namespace ov

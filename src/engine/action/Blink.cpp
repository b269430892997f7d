#include "engine/action/Blink.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace ov {

Blink* Blink::create(float duration, int times) {
  return ov::create<Blink>(duration, times);
}

bool Blink::init(float duration, int times) {
  ActionInterval::initWithDuration(duration);
  times_ = times > 0 ? times : 1;
  return true;
}

Blink* Blink::clone() const {
  return create(duration_, times_);
}
Blink* Blink::reverse() const {
  return clone();
}

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
  if (!target_ || t >= 1.0f) return;  // the end belongs to stop(): visibility comes back
  const float slice = 1.0f / static_cast<float>(times_);
  const float within = std::fmod(t, slice);
  target_->setVisible(within > slice / 2.0f);
}

void Blink::stop() {
  if (target_) target_->setVisible(originalVisible_);
  ActionInterval::stop();
}

}  // namespace ov

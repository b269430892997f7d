/*
 * Plays an inner action several times by mapping overall progress to a time and finding the cycle
 * it falls in. completed_ counts finished cycles and tells whether the inner action is still
 * running.
 */
#include "engine/action/Repeat.h"

#include <algorithm>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace ov {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  return ov::create<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
  if (!action) return false;
  inner_ = action;
  times_ = times;
  ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
  return true;
}

Repeat* Repeat::clone() const {
  return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
  FiniteTimeAction* reversed = inner_->reverse();
  return reversed ? create(reversed, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::update(float t) {
  if (!target_ || completed_ >= times_) return;
  const double innerD = inner_->getDuration();
  const double now = timeAt(t);
  // Inner updates can run code that releases this action, so a reference is held until the loop
  // ends.
  RefPtr<Action> keep(this);
  Node* target = target_;
  while (completed_ < times_ && target_) {
    const double cycleStart = completed_ * innerD;
    // One long step may finish several cycles: with 0.5 s cycles and now = 1.2, two end here and
    // the third gets progress 0.4. Cycles of no length also end here, which avoids dividing by
    // zero.
    if (innerD <= kTimeEpsilon || now >= cycleStart + innerD - kTimeEpsilon) {
      inner_->update(1.0f);
      inner_->stop();
      ++completed_;
      if (completed_ < times_) inner_->startWithTarget(target);
      continue;
    }
    // The tolerance can end a cycle slightly early, leaving now before the next start; the clamp
    // keeps progress from going negative.
    inner_->update(static_cast<float>(std::max(0.0, (now - cycleStart) / innerD)));
    return;
  }
}

void Repeat::stop() {
  // After the last cycle, or with times_ at 0, the inner action is not running and needs no stop.
  if (completed_ < times_) inner_->stop();
  ActionInterval::stop();
}

}  // namespace ov

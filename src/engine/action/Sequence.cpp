/*
 * Plays a list of actions one at a time on one node. init fixes each part's start time as the sum
 * of the durations before it; startWithTarget rewinds to the first part, and update then works
 * through the parts that the elapsed time has reached. current_ and currentStarted_ carry the
 * position from one update to the next.
 */
#include "engine/action/Sequence.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace ov {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  return ov::create<Sequence>(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return create(std::vector<FiniteTimeAction*>{first, second});
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
  actions_.clear();
  starts_.clear();
  double start = 0.0;
  for (FiniteTimeAction* action : actions) {
    if (!action) continue;
    actions_.emplace_back(action);
    starts_.push_back(start);
    start += action->getDuration();
  }
  ActionInterval::initWithDuration(static_cast<float>(start));
  return true;
}

Sequence* Sequence::clone() const {
  std::vector<FiniteTimeAction*> parts;
  for (const auto& p : actions_) parts.push_back(p->clone());
  return create(parts);
}

Sequence* Sequence::reverse() const {
  std::vector<FiniteTimeAction*> parts;
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
    FiniteTimeAction* reversed = (*it)->reverse();
    // init skips nulls, so without this check the part would silently be missing from the reverse.
    if (!reversed) {
      logErrorOnce("action", "a sequence with a part that has no reverse cannot be reversed");
      return nullptr;
    }
    parts.push_back(reversed);
  }
  return create(parts);
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

void Sequence::update(float t) {
  if (!target_) return;
  // The time the sequence has reached; t == 1 means "the end", whatever rounding says.
  const double now = timeAt(t);
  RefPtr<Action> keep(this);  // a part (a call-back) may stop the sequence
  Node* target = target_;
  while (current_ < actions_.size() && target_) {
    FiniteTimeAction* part = actions_[current_].get();
    const double start = starts_[current_];
    if (!currentStarted_) {
      if (now < start - kTimeEpsilon) return;
      // Started only when its turn comes, so a ScaleBy multiplies the scale left by the parts
      // before it.
      part->startWithTarget(target);
      currentStarted_ = true;
    }
    const double d = part->getDuration();
    // With parts of 1 s and 2 s, a step reaching 1.5 ends the first and gives the second 0.5 / 2 =
    // 0.25. A zero-length part ends here too, so the division below does not meet d = 0.
    if (part->isInstant() || now >= start + d - kTimeEpsilon) {
      part->update(1.0f);
      part->stop();
      ++current_;
      currentStarted_ = false;
      continue;
    }
    // now may be just under start, within the tolerance, hence the floor at 0.
    part->update(static_cast<float>(std::max(0.0, (now - start) / d)));
    return;
  }
}

}  // namespace ov

/*
 * Runs several actions at once on one node. init takes the longest part's duration as its own;
 * startWithTarget clears the finished_ flags and starts the parts together, and update turns the
 * elapsed time into each part's own fraction until that part ends.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace ov {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  return ov::create<Spawn>(actions);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return create(std::vector<FiniteTimeAction*>{first, second});
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
  actions_.clear();
  float longest = 0.0f;
  for (FiniteTimeAction* action : actions) {
    if (!action) continue;
    actions_.emplace_back(action);
    longest = std::max(longest, action->getDuration());
  }
  ActionInterval::initWithDuration(longest);
  return true;
}

Spawn* Spawn::clone() const {
  std::vector<FiniteTimeAction*> parts;
  for (const auto& p : actions_) parts.push_back(p->clone());
  return create(parts);
}

Spawn* Spawn::reverse() const {
  std::vector<FiniteTimeAction*> parts;
  for (const auto& p : actions_) {
    FiniteTimeAction* reversed = p->reverse();
    if (!reversed) {
      logErrorOnce("action", "a spawn with a part that has no reverse cannot be reversed");
      return nullptr;
    }
    parts.push_back(reversed);
  }
  return create(parts);
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  finished_.assign(actions_.size(), false);
  for (auto& part : actions_) part->startWithTarget(target);
}

void Spawn::update(float t) {
  if (!target_) return;
  const double now = timeAt(t);
  // A part's call-back may release the last other reference to this spawn while the loop still
  // uses it.
  RefPtr<Action> keep(this);
  for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
    if (finished_[i]) continue;
    FiniteTimeAction* part = actions_[i].get();
    const double d = part->getDuration();
    // Parts of 1 s and 2 s at time 0.5 get 0.5 and 0.25; at 1.5 the first ends with exactly 1 and
    // is skipped from then on.
    if (part->isInstant() || now >= d - kTimeEpsilon) {
      // Marked before the part runs, so a call-back that updates this spawn again does not run it
      // twice.
      finished_[i] = true;
      part->update(1.0f);
      part->stop();
    } else {
      part->update(static_cast<float>(now / d));
    }
  }
}

}  // namespace ov

// Runs its parts one after another. Time is exact across parts: each part gets the time that
// reaches it, so an instant part runs on the step that reaches its start, and a part that ends
// mid-step leaves the rest of that step to the next part.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/action/ActionInterval.h"
#include "engine/action/FiniteTimeAction.h"
#include "engine/base/RefPtr.h"

namespace ov {

class Node;

class Sequence : public ActionInterval {
 public:
  // Null entries are skipped; an empty sequence is a zero-length no-op.
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  // create(a, b, c) and the traditional create(a, b, c, nullptr) both work.
  template <class... Actions>
  static Sequence* create(FiniteTimeAction* first, Actions... rest) {
    return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
  }
  static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  bool init(const std::vector<FiniteTimeAction*>& actions);

  Sequence* clone() const override;
  // The reverse of every part, in reverse order; null if a part cannot be reversed.
  Sequence* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  const std::vector<RefPtr<FiniteTimeAction>>& getActions() const { return actions_; }

 private:
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<double> starts_;  // start time of each part
  std::size_t current_ = 0;     // the part now running
  bool currentStarted_ = false;
};

}  // namespace ov

// Runs its parts together; lasts as long as the longest.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/action/ActionInterval.h"
#include "engine/action/FiniteTimeAction.h"
#include "engine/base/RefPtr.h"

namespace ov {

class Node;

class Spawn : public ActionInterval {
 public:
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  // create(a, b, c) and the traditional create(a, b, c, nullptr) both work.
  template <class... Actions>
  static Spawn* create(FiniteTimeAction* first, Actions... rest) {
    return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
  }
  static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  bool init(const std::vector<FiniteTimeAction*>& actions);

  Spawn* clone() const override;
  // The reverse of every part; null if a part cannot be reversed.
  Spawn* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<bool> finished_;
};

}  // namespace ov

// Waiting and combining: DelayTime, Sequence, Spawn, Repeat, RepeatForever.
//
// Time is exact across parts: a sequence hands each part the time that reaches it, so an
// instant part runs on the step that reaches its start, and a part that ends mid-step leaves
// the rest of that step to the next one. RepeatForever carries one cycle's overshoot into the
// next.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/RefPtr.h"

namespace ov {

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  DelayTime* clone() const override;
  DelayTime* reverse() const override { return clone(); }
};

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

// Runs its parts together; lasts as long as the longest.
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

// Plays the inner action `times` times in a row, restarting it on the target each time.
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  bool init(FiniteTimeAction* action, unsigned times);
  Repeat* clone() const override;
  Repeat* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  FiniteTimeAction* getInnerAction() const { return inner_.get(); }

 private:
  RefPtr<FiniteTimeAction> inner_;
  unsigned times_ = 1;
  unsigned completed_ = 0;
};

class RepeatForever : public Action {
 public:
  static RepeatForever* create(ActionInterval* action);
  bool init(ActionInterval* action);
  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  ActionInterval* getInnerAction() const { return inner_.get(); }

 private:
  RefPtr<ActionInterval> inner_;
};

}  // namespace ov

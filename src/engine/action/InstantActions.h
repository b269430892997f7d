// Instant actions: they do their work on the step that reaches them.
#pragma once

#include <functional>

#include "engine/action/Action.h"

namespace ov {

class Show : public ActionInstant {
 public:
  static Show* create();
  bool init() { return true; }
  Show* clone() const override;
  ActionInstant* reverse() const override;  // Hide
  void update(float t) override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  bool init() { return true; }
  Hide* clone() const override;
  ActionInstant* reverse() const override;  // Show
  void update(float t) override;
};

class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> callback);
  bool init(std::function<void()> callback);
  CallFunc* clone() const override;
  CallFunc* reverse() const override { return clone(); }
  void update(float t) override;

 private:
  std::function<void()> callback_;
};

// A call-back that is handed the action's target.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(std::function<void(Node*)> callback);
  bool init(std::function<void(Node*)> callback);
  CallFuncN* clone() const override;
  CallFuncN* reverse() const override { return clone(); }
  void update(float t) override;

 private:
  std::function<void(Node*)> callback_;
};

// Removes the target from its parent (with cleanup unless asked otherwise).
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  bool init(bool cleanup);
  RemoveSelf* clone() const override;
  RemoveSelf* reverse() const override { return clone(); }
  void update(float t) override;

 private:
  bool cleanup_ = true;
};

}  // namespace ov

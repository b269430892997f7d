// Toggles visibility `times` times over the duration (hidden in the first half of each blink,
// shown in the second); when it ends the node gets back the visibility it had at the start.
#pragma once

#include "engine/action/ActionInterval.h"

namespace ov {

class Node;

class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, int times);
  bool init(float duration, int times);
  Blink* clone() const override;
  Blink* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  int times_ = 1;
  bool originalVisible_ = true;
};

}  // namespace ov

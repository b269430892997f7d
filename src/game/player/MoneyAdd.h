// The rising "+money" popup over a miner when a catch is paid: a gold sign and the amount in the
// level-end digits, drifting up and fading out, then gone.
#pragma once

#include "engine/scene/Node.h"

class MoneyAdd : public ov::Node {
 public:
  // An initialised, autoreleased, empty popup; setMoney fills and starts it.
  static MoneyAdd* create();

  // Shows the sign and `money` in decimal beside it, then rises 150 points in 1 s while fading
  // out over 1.2 s, and removes itself 1 s after that.
  void setMoney(int money);
  // Takes the popup off its parent, with clean-up.
  void showMoneyEndCallback();
};

// The help panel over the main menu: five lines on how to play, a button that turns the in-level
// teaching on again, and a back button.
#pragma once

#include "ui/WQExitableLayer.h"

namespace ov {
class Ref;
}

class HelpLayer : public WQExitableLayer {
 public:
  static constexpr int kLineCount = 5;

  // A new panel, not yet shown; autoreleased.
  static HelpLayer* create();
  bool init() override;

  // The first press plays the click and closes the panel; later presses do nothing.
  void btnBackCallback(ov::Ref* sender);
  // Turns the teaching on for the next level and says so in the hint bubble; the panel stays.
  void btnResetTeach(ov::Ref* sender);

  bool isBackEnabled() const { return backEnabled_; }

 private:
  bool backEnabled_ = true;
};

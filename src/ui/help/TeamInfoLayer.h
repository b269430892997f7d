// The team information panel over the main menu: the logo, four lines of credits and a back
// button.
#pragma once

#include "ui/WQExitableLayer.h"

namespace ov {
class Ref;
}

class TeamInfoLayer : public WQExitableLayer {
 public:
  // A new panel, not yet shown; autoreleased.
  static TeamInfoLayer* create();
  bool init() override;

  // The first press plays the click and closes the panel; later presses do nothing.
  void btnBackCallback(ov::Ref* sender);

  bool isBackEnabled() const { return backEnabled_; }

 private:
  bool backEnabled_ = true;
};

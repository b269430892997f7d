// The base of the help and team information panels: a modal panel whose back button closes it
// once, with the click.
#pragma once

#include "ui/WQExitableLayer.h"

namespace ov {
class Ref;
}

class InfoPanel : public WQExitableLayer {
 public:
  // The first press plays the click and closes the panel; later presses do nothing.
  void btnBackCallback(ov::Ref* sender);

  // False once the back button has been pressed.
  bool isBackEnabled() const { return backEnabled_; }

 private:
  bool backEnabled_ = true;
};

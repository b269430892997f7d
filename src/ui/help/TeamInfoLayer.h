// The team information panel over the main menu: the logo, four lines of credits and a back
// button.
#pragma once

#include "ui/help/InfoPanel.h"

class TeamInfoLayer : public InfoPanel {
 public:
  // A new panel, not yet shown; autoreleased.
  static TeamInfoLayer* create();
  bool init() override;
};

// The help panel over the main menu: five lines on how to play, a button that turns the in-level
// teaching on again, and a back button.
#pragma once

#include "ui/help/InfoPanel.h"

namespace ov {
class Ref;
}

class HelpLayer : public InfoPanel {
 public:
  static constexpr int kLineCount = 5;

  // A new panel, not yet shown; autoreleased.
  static HelpLayer* create();
  bool init() override;

  // Turns the teaching on for the next level and says so in the hint bubble; the panel stays.
  void btnResetTeach(ov::Ref* sender);
};

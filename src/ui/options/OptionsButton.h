// The round gear button that opens the options panel, on the main menu and the pause panel.
#pragma once

#include "engine/ui/MenuItemSprite.h"

class OptionsButton {
 public:
  OptionsButton() = delete;

  // The button; callback runs on a tap (the opener plays the click and opens the panel).
  static ov::MenuItemSprite* create(ov::MenuItem::Callback callback);
};

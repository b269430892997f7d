// The main menu's options button, on a layer of its own above the menu's four: the gear in the
// top right corner, clear of every button of the menu. When the language changes in the panel the
// whole menu is built again in it and the panel opens again over the new menu, where it was.
#pragma once

#include "engine/scene/Layer.h"

class MenuOptionsLayer : public ov::Layer {
 public:
  // The gear's centre, as fractions of the window.
  static constexpr float kButtonX = 0.945f;
  static constexpr float kButtonY = 0.9f;

  static MenuOptionsLayer* create();
  bool init() override;
  // Opens the panel again at once over a menu built for a new language.
  void onEnter() override;

  // The gear's action: the click, then the panel grows out of the screen centre.
  void optionsCallback();
};

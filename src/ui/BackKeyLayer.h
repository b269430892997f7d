// The base of the selection screens' layers (mode, map and level selection): while the layer is
// on stage, the back key does what its back button does.
#pragma once

#include "engine/scene/Layer.h"

namespace ov {
class MenuItemSprite;
}

class BackKeyLayer : public ov::Layer {
 public:
  // Starts listening for the back key (BackKeyRule) once on stage.
  void onEnter() override;
  // Drops every listener bound to the layer, the back key's among them.
  void onExit() override;

  // What the back button and the back key do.
  virtual void btnBackCallback() = 0;

 protected:
  // Adds a menu at the origin under zOrder holding the corner back button (BackButton), which
  // calls btnBackCallback(); returns the button, whose parent is the menu for the screen's other
  // buttons.
  ov::MenuItemSprite* addBackButton(int zOrder);
};

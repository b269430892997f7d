// The base of the selection screens' layers (mode, map and level selection): while the layer is
// on stage, the back key does what its back button does.
#pragma once

#include "engine/scene/Layer.h"

class BackKeyLayer : public ov::Layer {
 public:
  // Starts listening for the back key (BackKeyRule) once on stage.
  void onEnter() override;
  // Drops every listener bound to the layer, the back key's among them.
  void onExit() override;

  // What the back button and the back key do.
  virtual void btnBackCallback() = 0;
};

// The main menu's top layer: an empty menu, kept so the menu's layers stay in their order.
#pragma once

#include "engine/scene/Layer.h"

class MenuTopLayer : public ov::Layer {
 public:
  // A new, empty layer; autoreleased.
  static MenuTopLayer* create();
  bool init() override;
};

// The free-gold button in the main menu's top right corner, where the channel allows it: a
// reward video that pays gold through the platform.
#pragma once

#include "engine/scene/Layer.h"

namespace ov {
class Ref;
}

class FreeGoldLayer : public ov::Layer {
 public:
  // A new layer, with the button only when the channel shows it; autoreleased.
  static FreeGoldLayer* create();
  bool init() override;

  // Plays a reward video; the gold arrives through the platform's reward entry point.
  void freeGoldCallback(ov::Ref* sender);
};

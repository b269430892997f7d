// The map's backdrop behind the play field: one unscaled picture centred in the window.
#pragma once

#include "engine/scene/Layer.h"

class GameBackgroundLayer : public ov::Layer {
 public:
  // A layer showing "map_bg_%d.png" of the game data's current map.
  static GameBackgroundLayer* create();
  bool init() override;
};

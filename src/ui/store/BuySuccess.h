// The celebration after a vehicle purchase: the new vehicle in a turning burst of light over the
// dimmed store, with "purchased" under it and twinkling stars round it, until the player taps.
#pragma once

#include <cstdint>

#include "engine/render/LayerColor.h"

class BuySuccess : public ov::LayerColor {
 public:
  static constexpr std::uint8_t kDimAlpha = 160;
  static constexpr float kBurstTurnSeconds = 7.0f;

  // The dimmed, touch-blocking layer, still empty; autoreleased.
  static BuySuccess* create();
  bool init() override;

  // Shows vehicle `index` (0-5) with its decoration. Called once, before adding the layer.
  void initWithImage(int index);

  // Claims and swallows every touch; the end of one removes the celebration.
  void onEnter() override;
  void onExit() override;
};

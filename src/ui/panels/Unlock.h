// The congratulation shown when four jewels of a map have opened the next map: the map's name on
// a board with a turning glow behind it. The top bar pauses the level and puts the panel on the
// running scene; the first completed tap takes it away and resumes the level.
#pragma once

#include "engine/render/LayerColor.h"

class Unlock : public ov::LayerColor {
 public:
  static constexpr ov::Color4B kDimColor{0, 0, 0, 100};
  static constexpr int kZOrder = 128;
  static constexpr float kGlowTurnSeconds = 7.0f;

  // A panel naming the last unlocked map; autoreleased, or null.
  static Unlock* create();
  bool init() override;
  // Every touch is swallowed; the end of one removes the panel and resumes the level.
  void onEnter() override;
  void onExit() override;
};

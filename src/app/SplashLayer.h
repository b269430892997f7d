// The start-up layer: the maker's logo, revealed from left to right over 1.5 s, after which the
// main menu replaces the start-up screen. It takes no touches: it always lasts 1.5 s.
#pragma once

#include "engine/scene/Layer.h"

class SplashLayer : public ov::Layer {
 public:
  static constexpr float kRevealSeconds = 1.5f;

  // A new layer with the logo placed and its reveal started; autoreleased.
  static SplashLayer* create();
  bool init() override;

  // The end of the reveal: replaces the running scene with the main menu.
  void progressEndCallback();
};

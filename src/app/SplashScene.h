// The start-up screen with the maker's logo; it gives way to the main menu by itself.
#pragma once

#include "app/CatalogueScene.h"

class SplashScene : public CatalogueScene {
 public:
  // A new start-up screen with its pictures loaded and its layer added; autoreleased.
  static SplashScene* create();
  SplashScene();
  // Adds the start-up layer; false when the layer cannot be built.
  bool init() override;
};

// The level selection screen of the current map.
#pragma once

#include "app/CatalogueScene.h"

class LevelScene : public CatalogueScene {
 public:
  // A new screen with its resources loaded, autoreleased.
  static LevelScene* create();
  LevelScene();
  // Adds the screen's layers; false when one cannot be built.
  bool init() override;
};

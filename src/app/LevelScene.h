// The level selection screen of the current map.
#pragma once

#include "app/CatalogueScene.h"

class LevelScene : public CatalogueScene {
 public:
  // A new screen with its resources loaded, autoreleased.
  static LevelScene* create();
  LevelScene();
};

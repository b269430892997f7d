// The map selection screen: one card per map.
#pragma once

#include "app/CatalogueScene.h"

class MapScene : public CatalogueScene {
 public:
  // A new screen with its resources loaded, autoreleased.
  static MapScene* create();
  MapScene();
  // Adds the screen's layers; false when one cannot be built.
  bool init() override;
};

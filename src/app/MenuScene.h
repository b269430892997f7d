// The main menu screen: play, the store, settings, help and team information.
#pragma once

#include "app/CatalogueScene.h"

class MenuScene : public CatalogueScene {
 public:
  // A new screen with its resources loaded, autoreleased.
  static MenuScene* create();
  MenuScene();
  // Adds the screen's layers; false when one cannot be built.
  bool init() override;
};

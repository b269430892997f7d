// The mode selection screen: single player, co-operative or contest.
#pragma once

#include "app/CatalogueScene.h"

class GameModelScene : public CatalogueScene {
 public:
  // A new screen with its resources loaded, autoreleased.
  static GameModelScene* create();
  GameModelScene();
  // Adds the screen's layers; false when one cannot be built.
  bool init() override;
};

// The workshop's list of the player's own levels.
#pragma once

#include "app/CatalogueScene.h"

class WorkshopScene : public CatalogueScene {
 public:
  static WorkshopScene* create();
  WorkshopScene();
  bool init() override;
};

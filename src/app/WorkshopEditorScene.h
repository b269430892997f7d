// The workshop's editor of the level open on the desk, over the play field of its map.
#pragma once

#include "app/CatalogueScene.h"
#include "game/field/GameSceneSheets.h"

class WorkshopEditorScene : public CatalogueScene {
 public:
  // Null when no level is open.
  static WorkshopEditorScene* create();
  WorkshopEditorScene();
  ~WorkshopEditorScene() override;
  bool init() override;

 private:
  GameSceneSheets::Choice sheets_;
};

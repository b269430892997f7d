// The screen's sheets and pictures come and go with it through the scene catalogue.
#include "app/LevelScene.h"

LevelScene* LevelScene::create() {
  return ov::create<LevelScene>();
}

LevelScene::LevelScene() : CatalogueScene(SceneId::Level) {}

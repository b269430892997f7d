// The screen is one layer over the level sheet and the page backdrop.
#include "app/LevelScene.h"

#include "ui/levels/LevelMapLayer.h"

LevelScene* LevelScene::create() {
  return ov::create<LevelScene>();
}

LevelScene::LevelScene() : CatalogueScene(SceneId::Level) {}

bool LevelScene::init() {
  return Scene::init() && addScreenLayer(LevelMapLayer::create());
}

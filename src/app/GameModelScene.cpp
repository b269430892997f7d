// The screen is one layer over the mode sheet.
#include "app/GameModelScene.h"

#include "ui/mode/GameModelLayer.h"

GameModelScene* GameModelScene::create() {
  return ov::create<GameModelScene>();
}

GameModelScene::GameModelScene() : CatalogueScene(SceneId::GameModel) {}

bool GameModelScene::init() {
  return Scene::init() && addScreenLayer(GameModelLayer::create());
}

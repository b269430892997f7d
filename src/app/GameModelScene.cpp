// The screen's sheets and pictures come and go with it through the scene catalogue.
#include "app/GameModelScene.h"

GameModelScene* GameModelScene::create() {
  return ov::create<GameModelScene>();
}

GameModelScene::GameModelScene() : CatalogueScene(SceneId::GameModel) {}

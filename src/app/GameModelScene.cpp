// The screen is one layer over the mode sheet.
#include "app/GameModelScene.h"

#include "ui/mode/GameModelLayer.h"

GameModelScene* GameModelScene::create() {
  return ov::create<GameModelScene>();
}

GameModelScene::GameModelScene() : CatalogueScene(SceneId::GameModel) {}

bool GameModelScene::init() {
  if (!Scene::init()) return false;
  GameModelLayer* gameModelLayer = GameModelLayer::create();
  if (gameModelLayer == nullptr) return false;
  addChild(gameModelLayer);
  return true;
}

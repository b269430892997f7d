/*
 * Builds the workshop screen from one shelf layer, over the sheet its base constructor loads.
 */
#include "app/WorkshopScene.h"

#include "ui/workshop/ShelfLayer.h"

WorkshopScene* WorkshopScene::create() {
  return ov::create<WorkshopScene>();
}

WorkshopScene::WorkshopScene() : CatalogueScene(SceneId::Workshop) {}

bool WorkshopScene::init() {
  return Scene::init() && addScreenLayer(ShelfLayer::create());
}

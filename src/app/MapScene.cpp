// The screen's sheets and pictures come and go with it through the scene catalogue.
#include "app/MapScene.h"

MapScene* MapScene::create() {
  return ov::create<MapScene>();
}

MapScene::MapScene() : CatalogueScene(SceneId::Map) {}

// The screen is one layer over the map sheets.
#include "app/MapScene.h"

#include "ui/map/MapLayer.h"

MapScene* MapScene::create() {
  return ov::create<MapScene>();
}

MapScene::MapScene() : CatalogueScene(SceneId::Map) {}

bool MapScene::init() {
  return Scene::init() && addScreenLayer(MapLayer::create());
}

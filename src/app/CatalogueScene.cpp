// Loading in the constructor and releasing in the destructor keeps the pair in one place.
#include "app/CatalogueScene.h"

#include "app/SceneResources.h"

CatalogueScene::CatalogueScene(SceneId id) : id_(id) {
  SceneResources::load(id_);
}

CatalogueScene::~CatalogueScene() {
  SceneResources::release(id_);
}

bool CatalogueScene::addScreenLayer(ov::Node* layer) {
  if (layer == nullptr) return false;
  addChild(layer);
  return true;
}

// The menu sheet is the store's only borrowed resource: under the menu it belongs to the menu
// screen, anywhere else the store loads it and gives it back.
#include "app/StoreScene.h"

#include "app/SceneResources.h"

StoreScene* StoreScene::create() {
  return ov::create<StoreScene>();
}

StoreScene::StoreScene() : CatalogueScene(SceneId::Store) {}

StoreScene::~StoreScene() {
  if (enterFrom_ != ENTER_STORE_FROM_MENU) SceneResources::release(SceneId::StoreAwayFromMenu);
}

void StoreScene::gotoStore(FROM_WHERE_RNTER_STORE from) {
  enterFrom_ = from;
  if (enterFrom_ != ENTER_STORE_FROM_MENU) SceneResources::load(SceneId::StoreAwayFromMenu);
}

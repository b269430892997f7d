// The menu sheet is the store's only borrowed resource: under the menu it belongs to the menu
// screen, anywhere else the store loads it and gives it back.
#include "app/StoreScene.h"

#include "app/SceneResources.h"
#include "game/GameScene.h"
#include "ui/store/ItemInfoPanel.h"
#include "ui/store/StoreLayer.h"

StoreScene* StoreScene::create() {
  return ov::create<StoreScene>();
}

StoreScene::StoreScene() : CatalogueScene(SceneId::Store) {}

StoreScene::~StoreScene() {
  if (enterFrom_ != ENTER_STORE_FROM_MENU) SceneResources::release(SceneId::StoreAwayFromMenu);
}

bool StoreScene::init() {
  if (!CatalogueScene::init()) return false;
  if (StoreLayer* layer = StoreLayer::create()) addChild(layer);
  return true;
}

void StoreScene::onExit() {
  // The game scene lies beneath a store opened from it; peeking never builds a new one should
  // the engine be shutting down.
  if (enterFrom_ == ENTER_STORE_FROM_GAME) {
    if (GameScene* game = GameScene::peekInstance()) game->nextLevel();
  }
  ItemInfoPanel::releaseInstance();
  CatalogueScene::onExit();
}

void StoreScene::gotoStore(FROM_WHERE_RNTER_STORE from) {
  enterFrom_ = from;
  if (enterFrom_ != ENTER_STORE_FROM_MENU) SceneResources::load(SceneId::StoreAwayFromMenu);
}

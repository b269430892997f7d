// The screen's sheets and pictures come and go with it through the scene catalogue.
#include "app/MenuScene.h"

MenuScene* MenuScene::create() {
  return ov::create<MenuScene>();
}

MenuScene::MenuScene() : CatalogueScene(SceneId::Menu) {}

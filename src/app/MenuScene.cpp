// The menu's four layers stack in order: the backdrop and big buttons, the bottom row, the
// empty top layer and the free-gold button; the options button's layer comes after them.
#include "app/MenuScene.h"

#include "ui/menu/FreeGoldLayer.h"
#include "ui/menu/MenuBottomLayer.h"
#include "ui/menu/MenuMainLayer.h"
#include "ui/menu/MenuOptionsLayer.h"
#include "ui/menu/MenuTopLayer.h"

namespace {

using LayerFactory = ov::Layer* (*)();

constexpr LayerFactory kLayers[] = {
    []() -> ov::Layer* { return MenuMainLayer::create(); },
    []() -> ov::Layer* { return MenuBottomLayer::create(); },
    []() -> ov::Layer* { return MenuTopLayer::create(); },
    []() -> ov::Layer* { return FreeGoldLayer::create(); },
    // Beside the menu's own four: the options button.
    []() -> ov::Layer* { return MenuOptionsLayer::create(); },
};

}  // namespace

MenuScene* MenuScene::create() {
  return ov::create<MenuScene>();
}

MenuScene::MenuScene() : CatalogueScene(SceneId::Menu) {}

bool MenuScene::init() {
  if (!Scene::init()) return false;
  for (LayerFactory make : kLayers) {
    if (!addScreenLayer(make())) return false;
  }
  return true;
}

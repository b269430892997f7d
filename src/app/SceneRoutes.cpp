// One row per screen: the scene classes live here in the app, above the screens and the game
// that ask for them by name.
#include "app/SceneRoutes.h"

#include "app/GameModelScene.h"
#include "app/LevelScene.h"
#include "app/MapScene.h"
#include "app/MenuScene.h"
#include "app/StoreScene.h"
#include "app/WorkshopEditorScene.h"
#include "app/WorkshopScene.h"
#include "game/GameScene.h"

namespace {

struct Route {
  Screen screen;
  // A plain function pointer: the rows' lambdas capture nothing, so they convert to it and the
  // table stays constexpr.
  ov::Scene* (*make)();
};

// The store has no row, since makeStore must also tell it where it was opened from.
constexpr Route kRoutes[] = {
    {Screen::Menu, []() -> ov::Scene* { return MenuScene::create(); }},
    {Screen::GameModel, []() -> ov::Scene* { return GameModelScene::create(); }},
    {Screen::Map, []() -> ov::Scene* { return MapScene::create(); }},
    {Screen::Level, []() -> ov::Scene* { return LevelScene::create(); }},
    {Screen::Game, []() -> ov::Scene* { return GameScene::getInstance(); }},
    {Screen::Workshop, []() -> ov::Scene* { return WorkshopScene::create(); }},
    {Screen::WorkshopEditor, []() -> ov::Scene* { return WorkshopEditorScene::create(); }},
};

}  // namespace

void SceneRoutes::install() {
  SceneRouter::install(
      {.makeScene = &SceneRoutes::makeScene, .makeStore = &SceneRoutes::makeStore});
}

ov::Scene* SceneRoutes::makeScene(Screen screen) {
  for (const Route& route : kRoutes) {
    if (route.screen == screen) return route.make();
  }
  // A screen without a row gives null, the same answer as a scene that could not be built.
  return nullptr;
}

ov::Scene* SceneRoutes::makeStore(FROM_WHERE_RNTER_STORE from) {
  StoreScene* store = StoreScene::create();
  if (store == nullptr) return nullptr;
  // Set before the store is handed out: away from the menu this loads the menu sheet, which the
  // destructor releases by the same origin.
  store->gotoStore(from);
  return store;
}

// The routes are process state set once at launch; the director does the switching.
#include "game/SceneRouter.h"

#include <utility>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

// The table is a function-local static, built with empty routes on the first call, so install()
// may run at any point of start-up; the other methods reach it through here.
SceneRouter::Routes& SceneRouter::routes() {
  static Routes installedRoutes;
  return installedRoutes;
}

void SceneRouter::install(Routes newRoutes) {
  routes() = std::move(newRoutes);
}

bool SceneRouter::installed() {
  return static_cast<bool>(routes().makeScene);
}

bool SceneRouter::replaceWith(Screen screen) {
  if (!routes().makeScene) return false;
  // The scene is made before the director is touched, so a null result leaves the running scene in
  // place.
  ov::Scene* scene = routes().makeScene(screen);
  if (scene == nullptr) return false;
  ov::Director* director = ov::Director::getInstance();
  // The first screen after launch has no predecessor to replace.
  if (director->getRunningScene() == nullptr) {
    director->runWithScene(scene);
  } else {
    director->replaceScene(scene);
  }
  return true;
}

bool SceneRouter::pushStore(FROM_WHERE_RNTER_STORE from) {
  if (!routes().makeStore) return false;
  ov::Scene* store = routes().makeStore(from);
  if (store == nullptr) return false;
  ov::Director::getInstance()->pushScene(store);
  return true;
}

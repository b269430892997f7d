// The routes by which the screens and the game change scenes: each screen name to the scene
// class that shows it, and the store pushed with where it was opened from.
#pragma once

#include "game/SceneRouter.h"

class SceneRoutes {
 public:
  SceneRoutes() = delete;

  // Installs the routes into the scene router; the launch calls it once.
  static void install();

  // A new scene of the screen, autoreleased; the game scene is its singleton. Null when the scene
  // could not be built.
  static ov::Scene* makeScene(Screen screen);
  // A new store told where it was opened from, autoreleased; null when it could not be built.
  static ov::Scene* makeStore(FROM_WHERE_RNTER_STORE from);
};

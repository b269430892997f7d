// Scene changes by screen name. The scene classes sit above the game and the screens, so both
// reach them through this table of routes, which the app fills in at launch. With no routes
// installed (tests, the simulator) a change is refused and nothing happens.
#pragma once

#include <functional>

#include "game/StoreEntry.h"

namespace ov {
class Scene;
}

// Every screen that replaces the running scene.
enum class Screen {
  Menu,
  GameModel,
  Map,
  Level,
  Game,  // the game scene singleton, built on first use
  Workshop,        // the player's own levels
  WorkshopEditor,  // the level open in the workshop
};

class SceneRouter {
 public:
  struct Routes {
    // A new scene of the screen, autoreleased (the game scene: the singleton).
    std::function<ov::Scene*(Screen)> makeScene;
    // A new store scene, already told where it was opened from, autoreleased.
    std::function<ov::Scene*(FROM_WHERE_RNTER_STORE)> makeStore;
  };

  // Replaces the routes; an empty Routes uninstalls them.
  static void install(Routes routes);
  static bool installed();

  // Replaces the running scene with a new scene of the screen (runs it when none runs yet).
  // False, and nothing changes, when no route is installed or the scene could not be made.
  static bool replaceWith(Screen screen);
  // Pushes a new store over the running scene. False as above.
  static bool pushStore(FROM_WHERE_RNTER_STORE from);

 private:
  static Routes& routes();
};

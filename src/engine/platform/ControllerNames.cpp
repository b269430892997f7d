// Joysticks that SDL cannot use as game controllers are left out: the game hears none of them.
#include "engine/platform/ControllerNames.h"

#include <SDL.h>

namespace ov {

std::vector<std::string> connectedControllerNames() {
  std::vector<std::string> names;
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return names;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (!SDL_IsGameController(index)) continue;
    const char* name = SDL_GameControllerNameForIndex(index);
    names.emplace_back(name ? name : "?");
  }
  return names;
}

}  // namespace ov

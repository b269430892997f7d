// The game's bridge to the platform side. Loading the saved game asks it who the player is when
// the store does not know yet.
#pragma once

#include <string>

class PlatformHandler {
 public:
  PlatformHandler() = delete;

  // The device identifier stored with the game data.
  static std::string getMachineId();
  // The player name stored with the game data.
  static std::string getPlayerName();
};

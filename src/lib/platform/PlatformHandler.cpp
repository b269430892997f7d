// Both identities stay on the native side: the platform offers no per-device values to the game.
#include "lib/platform/PlatformHandler.h"

std::string PlatformHandler::getMachineId() {
  return "xx-xx";
}

std::string PlatformHandler::getPlayerName() {
  return "kestrun";
}

// Which side answers the game's platform calls: the Java side when a VM is registered, otherwise
// the desktop side when the program installed one, otherwise a side that answers nothing, so
// every call takes its caller's fallback.
#pragma once

#include <memory>

#include "platform/PlatformSide.h"

class PlatformSides {
 public:
  PlatformSides() = delete;

  // Installs the desktop side; null removes it.
  static void setDesktopSide(std::shared_ptr<PlatformSide> side);

  // The side that answers now. Main thread only. A shared hold, so a side that is replaced
  // while one of its calls runs lives until that call returns.
  static std::shared_ptr<PlatformSide> current();
};

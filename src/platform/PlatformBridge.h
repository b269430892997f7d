// A desktop side made of one function that answers the calls by their row of the call table, for
// code that wants every call in one place (the screen tests record the calls this way).
#pragma once

#include "platform/java/BridgeCallSide.h"

class PlatformBridge {
 public:
  using Handler = BridgeCallSide::Answer;

  PlatformBridge() = delete;

  // Installs handler as the desktop side; an empty handler removes the desktop side.
  static void setDesktopSide(Handler handler);
};

// The desktop side of the bridge: the platform features a desktop player expects, drawn in the
// game (toasts, the dialogs, the quit confirmation) or handed to the system (links go to the
// browser). Ads, reward videos and purchases have no desktop side: their callers take the
// fallbacks. The desktop program installs it at launch.
#pragma once

#include "platform/BridgeCall.h"
#include "platform/BridgeValue.h"

class DesktopPlatform {
 public:
  DesktopPlatform() = delete;

  // Makes this the bridge's desktop side.
  static void install();

  // Answers call with args; empty for a call the desktop has no answer to.
  static BridgeResult call(BridgeCall call, const BridgeArgs& args);
};

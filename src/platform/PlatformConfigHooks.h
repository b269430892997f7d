// Connects the operations layer to the platform bridge: the channel and version queries, the
// prompts, the simple share and the browser of the configuration manager and the house ads go
// through WQPlatformHandler and PlatformHandler.
#pragma once

#include "ops/WQConfigPlatform.h"

class PlatformConfigHooks {
 public:
  PlatformConfigHooks() = delete;

  // The hooks that reach the bridge.
  static WQConfigPlatform::Hooks make();
  // Installs them in the operations layer; the launch calls this before asking for the document.
  static void install();
};

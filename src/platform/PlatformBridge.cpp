// The one-function desktop side.
#include "platform/PlatformBridge.h"

#include <memory>
#include <utility>

#include "platform/PlatformSides.h"

// Wraps one function in a shared BridgeCallSide and installs it. The handler is tested before the
// move, so an empty one gives null and not a side that would still count as installed.
void PlatformBridge::setDesktopSide(Handler handler) {
  PlatformSides::setDesktopSide(handler ? std::make_shared<BridgeCallSide>(std::move(handler))
                                        : nullptr);
}

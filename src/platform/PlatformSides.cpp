// The router between the Java side, the desktop side and the fallbacks.
#include "platform/PlatformSides.h"

#include <utility>

#include "platform/java/BridgeCallSide.h"
#include "platform/java/JavaVmRegistry.h"

namespace {

// Keeps the installed desktop side and picks who answers each platform call. The pointer lives in
// a function-local static that stays null until setDesktopSide() fills it. current() asks for the
// VM on every call, so a registered VM wins over an installed desktop side.
std::shared_ptr<PlatformSide>& desktopSide() {
  static std::shared_ptr<PlatformSide> side;
  return side;
}

}  // namespace

void PlatformSides::setDesktopSide(std::shared_ptr<PlatformSide> side) {
  desktopSide() = std::move(side);
}

std::shared_ptr<PlatformSide> PlatformSides::current() {
  static const auto java = std::make_shared<JavaPlatformSide>();
  // The plain base class: its methods do nothing or return empty optionals, so callers get a
  // usable side and never a null pointer.
  static const auto nobody = std::make_shared<PlatformSide>();
  if (JavaVmRegistry::hasVm()) return java;
  return desktopSide() ? desktopSide() : nobody;
}

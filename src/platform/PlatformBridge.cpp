// The router between the Java side, the desktop side and the fallbacks.
#include "platform/PlatformBridge.h"

#include <utility>

#include "platform/java/JavaBridge.h"
#include "platform/java/JavaVmRegistry.h"

namespace {

PlatformBridge::Handler& desktopSide() {
  static PlatformBridge::Handler handler;
  return handler;
}

}  // namespace

void PlatformBridge::setDesktopSide(Handler handler) {
  desktopSide() = std::move(handler);
}

BridgeResult PlatformBridge::call(BridgeCall call, const BridgeArgs& args) {
  if (JavaVmRegistry::hasVm()) return JavaBridge::call(bridgeMethod(call), args);
  // A copy, so a desktop handler that replaces the side while it runs stays alive.
  const Handler handler = desktopSide();
  if (handler) return handler(call, args);
  return std::nullopt;
}

void PlatformBridge::callVoid(BridgeCall call, const BridgeArgs& args) {
  PlatformBridge::call(call, args);
}

bool PlatformBridge::callBool(BridgeCall call, const BridgeArgs& args, bool fallback) {
  const BridgeResult result = PlatformBridge::call(call, args);
  if (!result) return fallback;
  const bool* answer = std::get_if<bool>(&*result);
  return answer ? *answer : fallback;
}

std::string PlatformBridge::callText(BridgeCall call, const std::string& unanswered,
                                     const std::string& whenNull) {
  const BridgeResult result = PlatformBridge::call(call);
  if (!result) return unanswered;
  if (std::holds_alternative<BridgeNull>(*result)) return whenNull;
  const std::string* text = std::get_if<std::string>(&*result);
  return text ? *text : unanswered;
}

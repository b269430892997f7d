// Where a bridge call goes: to the Java side when a VM is registered, otherwise to the desktop
// side when the program installed one. A call that neither answers takes its caller's fallback.
#pragma once

#include <functional>
#include <string>

#include "platform/BridgeCall.h"
#include "platform/BridgeValue.h"

class PlatformBridge {
 public:
  // Answers a call natively; an empty result means it has no such method.
  using Handler = std::function<BridgeResult(BridgeCall call, const BridgeArgs& args)>;

  PlatformBridge() = delete;

  // Installs the desktop side; an empty handler removes it.
  static void setDesktopSide(Handler handler);

  // Routes the call; empty when nobody answered it.
  static BridgeResult call(BridgeCall call, const BridgeArgs& args = {});

  // A call made for its effect only.
  static void callVoid(BridgeCall call, const BridgeArgs& args = {});
  // A yes/no call: fallback when unanswered or the answer is not a bool.
  static bool callBool(BridgeCall call, const BridgeArgs& args, bool fallback);
  // A text call: unanswered when nobody answered (or the answer is not text), whenNull for a
  // null string.
  static std::string callText(BridgeCall call, const std::string& unanswered,
                              const std::string& whenNull);
};

// Calls into the Java side: a static method looked up by class path, name and JNI signature,
// with the bridge's values converted to Java and back.
#pragma once

#include "platform/BridgeCall.h"
#include "platform/BridgeValue.h"

class JavaBridge {
 public:
  JavaBridge() = delete;

  // Calls the method with args on the registered VM. Empty when there is no VM, the class or
  // method is missing, args do not fit the signature, or the method threw (the exception is
  // cleared). Otherwise the result: BridgeNull for void and for a null string, bool for Z, int
  // for I, text for a string. Leaves no local reference behind.
  static BridgeResult call(const BridgeMethod& method, const BridgeArgs& args);
};

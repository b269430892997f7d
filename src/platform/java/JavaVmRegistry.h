// The Java virtual machine the bridge talks to. On a device JNI_OnLoad registers the VM that
// loaded the game's library; on desktop there is none unless a test creates one.
#pragma once

#include <jni.h>

class JavaVmRegistry {
 public:
  JavaVmRegistry() = delete;

  // Makes vm the bridge's VM; null forgets it (calls then go to the desktop side).
  static void registerVm(JavaVM* vm);
  static bool hasVm();

  // The calling thread's JNI environment. A thread that is not attached yet is attached now and
  // detached again when it ends. Null when no VM is registered or attaching failed.
  static JNIEnv* currentEnv();
};

// The test's handle on its Java side: how it answers (the fields of TestSide), what the game
// asked of it (CallLog), and the report methods through which it calls the game's native entry
// points back.
#pragma once

#include <jni.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/java/JniLocalRef.h"

// One recorded call: the method ("WQPlatformHandler.showToast"), then its arguments as text.
using JavaCall = std::vector<std::string>;

class JavaTestSide {
 public:
  static constexpr const char* kWQPlatformHandler = "com/kestrun/hubworks/WQPlatformHandler";
  static constexpr const char* kPlatformHandler = "com/kestrun/hubworks/PlatformHandler";

  // Initialises both bridge classes, which loads the game's library.
  static void loadBridgeClasses();
  // Default answers and an empty call log.
  static void reset();
  // A String field of TestSide; null sets a null string.
  static void setText(const char* field, const char* value);
  static void setFlag(const char* field, bool value);
  // The calls since the last drain, in order.
  static std::vector<JavaCall> drainCalls();

  // Calls a static Java method; a failed lookup or a thrown exception fails the test.
  static void callVoid(const char* className, const char* method, const char* signature,
                       std::initializer_list<jvalue> args = {});
  static bool callBool(const char* className, const char* method, const char* signature,
                       std::initializer_list<jvalue> args = {});
  // A Java string for an argument of the calls above.
  static JniLocalRef<jstring> text(const std::string& value);
};

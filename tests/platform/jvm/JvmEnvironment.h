// The one Java VM of the test process (a process can create only one): created before the first
// test with the test's Java classes on its class path, and the game's library loaded by those
// classes as the app loads it, so JNI_OnLoad hands the VM to the bridge.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

class JvmEnvironment : public testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;

  // The test thread's environment; null before SetUp.
  static JNIEnv* env();

 private:
  static JavaVM* vm_;
  static JNIEnv* env_;
};

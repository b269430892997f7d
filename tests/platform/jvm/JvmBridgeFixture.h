// A clean game around the Java side for each test: its own writable folder and settings store,
// English texts from the generated resources, silent audio, the operations layer connected to
// the bridge as the launch connects it, and the Java side back to its default answers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "jvm/JavaTestSide.h"
#include "platform/ToastText.h"
#include "support/ScratchFolder.h"

class JvmBridgeFixture : public testing::Test, protected GameFixture {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    setUpGame(folder_.path());
    JavaTestSide::reset();
  }

  void TearDown() override { tearDownGame(); }

  // Quits and starts again on the same settings file: only what was saved survives.
  static GameData* restartGame() {
    releaseGame();
    return GameData::getInstance();
  }

  // The toast a grant of amount shows with the localised text key.
  static std::string toastFor(const char* key, int amount) {
    return ToastText::make(WQTextManager::getInstance()->getStringByName(key), amount);
  }

  static JavaCall toastCall(const std::string& text) {
    return {"WQPlatformHandler.showToast", text};
  }

 private:
  ovtest::ScratchFolder folder_;
};

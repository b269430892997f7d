// A clean game around the Java side for each test: its own writable folder and settings store,
// English texts from the generated resources, silent audio, the operations layer connected to
// the bridge as the launch connects it, and the Java side back to its default answers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/ScratchFolder.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "jvm/JavaTestSide.h"
#include "lib/config/WQChannelData.h"
#include "lib/config/WQConfigManager.h"
#include "lib/config/WQConfigPlatform.h"
#include "lib/platform/PlatformConfigHooks.h"
#include "lib/platform/ToastText.h"
#include "lib/platform/WQGameUtils.h"
#include "lib/text/WQTextManager.h"

class JvmBridgeFixture : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    savedSearchPaths_ = ov::FileUtils::getInstance()->searchPaths();
    releaseGame();
    ov::FileUtils::getInstance()->setWritablePath(folder_.path());
    ov::FileUtils::getInstance()->setSearchPaths({OREVAULT_TEST_RES_DIR});
    ov::setLanguageOverride("en");
    ov::AudioEngine::useNullDevice(true);
    PlatformConfigHooks::install();
    WQConfigManager::getInstance()->setExtraRewardCallback(&WQGameUtils::receiveExtraReward);
    JavaTestSide::reset();
  }

  void TearDown() override {
    releaseGame();
    WQConfigPlatform::install({});
    ov::AudioEngine::destroyInstance();
    ov::setLanguageOverride("");
    ov::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
  }

  static void releaseGame() {
    GameData::releaseInstance();
    WQConfigManager::releaseInstance();
    WQChannelData::releaseInstance();
    WQTextManager::releaseInstance();
    ov::SettingsStore::destroyInstance();
  }

  // Quits and starts again on the same settings file: only what was saved survives.
  static GameData* restartGame() {
    releaseGame();
    return GameData::getInstance();
  }

  static unsigned money() { return GameData::getInstance()->money.getValue(); }

  // The toast a grant of amount shows with the localised text key.
  static std::string toastFor(const char* key, int amount) {
    return ToastText::make(WQTextManager::getInstance()->getStringByName(key), amount);
  }

  static JavaCall toastCall(const std::string& text) {
    return {"WQPlatformHandler.showToast", text};
  }

 private:
  ovtest::ScratchFolder folder_;
  std::vector<std::string> savedSearchPaths_;
};

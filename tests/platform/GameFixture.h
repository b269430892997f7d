// A clean game for each bridge test: its own writable folder and settings store, English texts
// from the generated resources, silent audio, and the operations layer connected to the bridge
// as the launch connects it. The desktop side is not installed; tests that want it say so.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameData.h"
#include "desktop/DesktopBrowser.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "lib/text/WQTextManager.h"
#include "ops/WQChannelData.h"
#include "ops/WQConfigManager.h"
#include "ops/WQConfigPlatform.h"
#include "platform/PlatformConfigHooks.h"
#include "platform/PlatformSides.h"
#include "platform/WQGameUtils.h"
#include "support/ScratchFolder.h"
#include "support/ServiceReset.h"

class GameFixture {
 protected:
  void setUpGame(const std::string& writableFolder) {
    ovtest::resetServices();
    ov::FileUtils::getInstance()->setWritablePath(writableFolder);
    ov::FileUtils::getInstance()->addSearchPathFront(OREVAULT_TEST_RES_DIR);
    ov::setLanguageOverride("en");
    ov::AudioEngine::useNullDevice(true);
    PlatformConfigHooks::install();
    WQConfigManager::getInstance()->setExtraRewardCallback(&WQGameUtils::receiveExtraReward);
  }

  void tearDownGame() {
    ovtest::resetServices();
    WQConfigPlatform::install({});
    PlatformSides::setDesktopSide(nullptr);
    DesktopBrowser::setCommand("");
    ov::setLanguageOverride("");
  }

  // Ends a run of the game: what it keeps in memory goes, the settings file stays.
  static void releaseGame() {
    GameData::releaseInstance();
    WQConfigManager::releaseInstance();
    WQChannelData::releaseInstance();
    WQTextManager::releaseInstance();
    ov::SettingsStore::destroyInstance();
  }

  static unsigned money() { return GameData::getInstance()->money.getValue(); }
};

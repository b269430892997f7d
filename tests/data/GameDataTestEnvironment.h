// Gives every game data test a store of its own: the writable folder points at a fresh scratch
// folder, audio goes to the null device, and the singletons start and end empty. restart()
// simulates quitting and starting the game again on the same store file.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/ScratchFolder.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "support/ServiceReset.h"

// Failure messages show scrambled values as the numbers they hold.
inline void PrintTo(const WQEncryptData& value, std::ostream* os) {
  *os << value.getValue();
}

class GameDataTestEnvironment : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    ovtest::resetServices();
    ov::FileUtils::getInstance()->setWritablePath(folder_.path());
    ov::AudioEngine::useNullDevice(true);
  }

  void TearDown() override { ovtest::resetServices(); }

  // Puts empty sound files of these names where the audio engine looks first, so the null
  // device plays them (it plays nothing for a missing file).
  void provideSounds(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      ASSERT_TRUE(ov::FileUtils::getInstance()->writeFileAtomically(folder_.path() + name, ""));
    }
    ov::FileUtils::getInstance()->addSearchPathFront(folder_.path());
  }

  // Drops the game data and the store object and loads both again from the store file.
  static GameData* restart() {
    GameData::releaseInstance();
    ov::SettingsStore::destroyInstance();
    return GameData::getInstance();
  }

  static ov::SettingsStore& store() { return *ov::SettingsStore::getInstance(); }

  const std::string& folder() const { return folder_.path(); }

 private:
  ovtest::ScratchFolder folder_;
};

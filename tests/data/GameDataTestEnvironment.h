// Gives every game data test a store of its own on the data rung of the fixture ladder.
// restart() simulates quitting and starting the game again on the same store file.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "data/GameData.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "support/DataFixture.h"

class GameDataTestEnvironment : public ovtest::DataFixture {
 protected:
  // Puts empty sound files of these names where the audio engine looks first, so the null
  // device plays them (it plays nothing for a missing file).
  void provideSounds(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      ASSERT_TRUE(ov::FileUtils::getInstance()->writeFileAtomically(folder() + name, ""));
    }
    ov::FileUtils::getInstance()->addSearchPathFront(folder());
  }

  static GameData* restart() { return restartGameData(); }

  const std::string& folder() const { return dataFolder(); }
};

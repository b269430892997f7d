// The second rung of the fixture ladder: the headless engine with the game data on a store of
// the test's own. restartGameData() quits the game and starts it again on the same store file,
// so only what was saved comes back.
#pragma once

#include <ostream>

#include "data/GameData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/SettingsStore.h"
#include "lib/hint/Hint.h"
#include "ops/WQConfigManager.h"
#include "support/EngineFixture.h"

// Failure messages show scrambled values as the numbers they hold.
inline void PrintTo(const WQEncryptData& value, std::ostream* os) {
  *os << value.getValue();
}

namespace ovtest {

class DataFixture : public EngineFixture {
 protected:
  static GameData* data() { return GameData::getInstance(); }
  static ov::SettingsStore& store() { return *ov::SettingsStore::getInstance(); }

  // Drops the game data and the store object and loads both again from the store file.
  static GameData* restartGameData() {
    GameData::releaseInstance();
    ov::SettingsStore::destroyInstance();
    return GameData::getInstance();
  }
};

}  // namespace ovtest

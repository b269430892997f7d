// The third rung of the fixture ladder: the game data ready for a level, and the panels a level
// opens over itself (level end, pause, teaching, map unlock) replaced by counters, so the game
// scene, the bars and the play field run without the screens above them.
#pragma once

#include "data/GameData.h"
#include "game/LevelPanels.h"
#include "support/DataFixture.h"

namespace ovtest {

class LevelFixture : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    LevelPanels panels;
    panels.showLevelEnd = [this] { ++levelEndShown_; };
    panels.showPause = [this] { ++pauseShown_; };
    panels.showTeaching = [this] { ++teachingShown_; };
    panels.showUnlock = [this] { ++unlockShown_; };
    LevelPanels::install(panels);
  }

  void TearDown() override {
    LevelPanels::install({});
    DataFixture::TearDown();
  }

  // Chooses the level in the game data as the selection screens do and resets its level data.
  static GameData* chooseLevel(int gameMode, int map, int level) {
    GameData* chosen = data();
    chosen->gameMode = gameMode;
    chosen->currentMap = static_cast<unsigned>(map);
    chosen->currentLevel = static_cast<unsigned>(level);
    chosen->resetLevelData();
    return chosen;
  }

  // Game time in seconds, one engine frame at a time.
  static void seconds(float s) { steps(static_cast<int>(s * 60.0f + 0.5f)); }

  int levelEndShown_ = 0;
  int pauseShown_ = 0;
  int teachingShown_ = 0;
  int unlockShown_ = 0;
};

}  // namespace ovtest

// A headless level's surroundings for the bars, the fog and the bursts: the game scene's sheets
// of the chosen mode loaded, an empty scene on stage to add layers to, the level data reset, the
// random source seeded, and the level panels replaced by counters.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/SpineTestEnvironment.h"
#include "data/GameData.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/GameScene.h"
#include "game/LevelPanels.h"
#include "lib/random/GameRandom.h"
#include "support/EffectCount.h"
#include "support/TouchInput.h"

namespace barstest {

class LevelBarsFixture : public spinetest::SpineTestEnvironment {
 protected:
  void SetUp() override {
    SpineTestEnvironment::SetUp();
    GameRandom::seed(20240611u);
    LevelPanels panels;
    panels.showLevelEnd = [this] { ++levelEndShown_; };
    panels.showPause = [this] { ++pauseShown_; };
    panels.showUnlock = [this] { ++unlockShown_; };
    LevelPanels::install(panels);
  }

  void TearDown() override {
    LevelPanels::install({});
    GameScene::releaseInstance();
    SpineTestEnvironment::TearDown();
  }

  // Loads the sheets a level of the mode shows, resets the level data of the map and puts an
  // empty scene on stage. Call before creating a layer.
  ov::Scene* enterLevel(int gameMode = 0, int map = 0) {
    GameData* data = GameData::getInstance();
    data->gameMode = gameMode;
    data->currentMap = static_cast<unsigned>(map);
    data->currentLevel = 0;
    data->resetLevelData();
    ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
    EXPECT_TRUE(frames->addSpriteFramesWithFile("game_scene_comm.plist"));
    EXPECT_TRUE(frames->addSpriteFramesWithFile(gameMode == 2 ? "game_scene_pk.plist"
                                                              : "game_scene_not_pk.plist"));
    return runEmptyScene();
  }

  // One finger down and up at the same point, in design points.
  static void tap(ov::Vec2 where) { ovtest::tapAt(where); }
  static void pressBack() { ovtest::pressAndReleaseBack(); }
  static void seconds(float s) { steps(static_cast<int>(s * 60.0f + 0.5f)); }

  static int timesPlayed(const std::string& sound) {
    return ovtest::timesPlayed(audioCalls(), sound);
  }
  // Whether the sprite shows the named frame of the loaded sheets.
  static bool shows(const ov::Node* node, const std::string& frameName) {
    const auto* sprite = dynamic_cast<const ov::Sprite*>(node);
    return sprite != nullptr && sprite->getSpriteFrame() != nullptr &&
           sprite->getSpriteFrame() ==
               ov::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  }

  int levelEndShown_ = 0;
  int pauseShown_ = 0;
  int unlockShown_ = 0;
};

}  // namespace barstest

// A headless level's surroundings for the bars, the fog and the bursts, on the level rung of the
// fixture ladder: the game scene's sheets of the chosen mode loaded, an empty scene on stage to
// add layers to, the level data reset and the random source seeded.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/GameData.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/GameScene.h"
#include "lib/random/GameRandom.h"
#include "support/EffectCount.h"
#include "support/LevelFixture.h"
#include "support/TouchInput.h"

namespace barstest {

class LevelBarsFixture : public ovtest::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    GameRandom::seed(20240611u);
  }

  // Loads the sheets a level of the mode shows, resets the level data of the map and puts an
  // empty scene on stage. Call before creating a layer.
  ov::Scene* enterLevel(int gameMode = 0, int map = 0) {
    chooseLevel(gameMode, map, 0);
    ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
    EXPECT_TRUE(frames->addSpriteFramesWithFile("game_scene_comm.plist"));
    EXPECT_TRUE(frames->addSpriteFramesWithFile(
        gameMode == kContestMode ? "game_scene_pk.plist" : "game_scene_not_pk.plist"));
    return runEmptyScene();
  }

  // One finger down and up at the same point, in design points.
  static void tap(ov::Vec2 where) { ovtest::tapAt(where); }
  static void pressBack() { ovtest::pressAndReleaseBack(); }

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
};

}  // namespace barstest

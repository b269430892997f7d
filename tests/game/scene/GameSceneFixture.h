// A level of the real game scene on a headless director, on the level rung of the fixture ladder:
// no window, no renderer, silent audio, the level panels replaced by counters.
#pragma once

#include <gtest/gtest.h>

#include "data/GameData.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "game/GameMainLayer.h"
#include "game/GameScene.h"
#include "lib/random/GameRandom.h"
#include "support/LevelFixture.h"

namespace scenetest {

// The start panel's show: the target board drops, holds and rises for 3 s.
inline constexpr float kTargetPanelSeconds = 3.0f;

class GameSceneFixture : public ovtest::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    GameRandom::seed(1u);
  }

  // The game scene for the level, built and on stage, its start panel just begun.
  GameScene* enterLevel(int gameMode, int map, int level, int vehicle = 0) {
    GameData* data = GameData::getInstance();
    data->chooseMode(gameMode);
    data->chooseMap(map);
    data->chooseLevel(level);
    data->equiptWeaponByIndex(vehicle);
    data->endTeaching();
    GameScene* scene = GameScene::getInstance();
    ov::Director::getInstance()->runWithScene(scene);
    steps(1);
    return scene;
  }

  // Enters the level and waits until its start panel has gone and the level runs.
  GameScene* playLevel(int gameMode, int map, int level, int vehicle = 0) {
    GameScene* scene = enterLevel(gameMode, map, level, vehicle);
    seconds(kTargetPanelSeconds + 0.1f);
    return scene;
  }

  static void tap(ov::Vec2 where) {
    ov::EventDispatcher* input = ov::Director::getInstance()->getEventDispatcher();
    input->touchBegan(1, where);
    input->touchEnded(1, where);
  }

  static GameMainLayer* field() { return GameScene::getInstance()->getMainLayer(); }
};

}  // namespace scenetest

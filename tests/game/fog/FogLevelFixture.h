// A fog level drawn for real: the game scene moved on to a level of the map until the game's own
// draw gives it fog, then played past its start panel.
#pragma once

#include <gtest/gtest.h>

#include "game/bars/OffscreenLevelFixture.h"
#include "game/fog/GameFogLayer.h"

namespace fogtest {

class FogLevelFixture : public barstest::OffscreenLevelFixture {
 protected:
  // The running scene of a fogged level after `level` of `map`; its fog layer is null when 40
  // draws gave none (a failed expectation).
  GameScene* playFoggedLevel(int map, int level) {
    enterLevel(0, map);
    GameData* data = GameData::getInstance();
    data->endTeaching();
    data->chooseLevel(level);
    GameScene* scene = GameScene::getInstance();
    ov::Director::getInstance()->replaceScene(scene);
    steps(1);
    for (int tries = 0; tries < 40 && scene->getFogLayer() == nullptr; ++tries) {
      data->chooseLevel(level);
      scene->nextLevel();
    }
    EXPECT_NE(scene->getFogLayer(), nullptr);
    seconds(4.0f);  // the start panel has gone, the level runs
    return scene;
  }
};

}  // namespace fogtest

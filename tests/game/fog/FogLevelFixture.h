// A fog level drawn for real: the game scene moved on to a level of the map until the game's own
// draw gives it fog, then played past its start panel; and the colour the fog is drawn in.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/bars/OffscreenLevelFixture.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/fog/GameFogLayer.h"
#include "support/PixelFile.h"

namespace fogtest {

// The fog's colour: that of the picture's most opaque pixel, read from its sheet.
inline std::array<int, 3> fogColour() {
  const ov::SpriteFrame* frame = ov::SpriteFrameCache::getInstance()->getSpriteFrameByName("fog.png");
  const ovtest::SurfacePtr sheet =
      ovtest::loadPixels(std::string(OREVAULT_TEST_RES_DIR) + "/game_scene_comm.png");
  std::array<int, 3> colour{255, 255, 255};
  if (frame == nullptr || !sheet) return colour;
  const ov::Rect& rect = frame->getRect();
  Uint32 densest = 0;
  for (int y = static_cast<int>(rect.minY()); y < static_cast<int>(rect.maxY()); ++y)
    for (int x = static_cast<int>(rect.minX()); x < static_cast<int>(rect.maxX()); ++x) {
      const Uint32 pixel = static_cast<const Uint32*>(sheet->pixels)[y * sheet->pitch / 4 + x];
      if ((pixel >> 24) > (densest >> 24)) densest = pixel;
    }
  return {static_cast<int>((densest >> 16) & 0xff), static_cast<int>((densest >> 8) & 0xff),
          static_cast<int>(densest & 0xff)};
}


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

// Level selection's map name plate: it hangs from the window's top edge, so only what holds it
// up runs past that edge, and it covers none of the level buttons beneath it on either page.
#include <gtest/gtest.h>

#include "app/LevelScene.h"
#include "support/GameDataBuilders.h"
#include "support/PictureCover.h"
#include "support/ScreenFixture.h"
#include "ui/levels/LevelButton.h"
#include "ui/levels/LevelMapLayer.h"
#include "ui/levels/StoreView.h"

namespace {

class NamePlateTest : public screentest::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("comm.plist");
  }

  // Level selection of the map, its levels open up to index `progress`.
  ov::Sprite* enter(unsigned map, int progress) {
    ovtest::setMapProgress({progress, progress, progress, progress});
    GameData::getInstance()->chooseMap(map);
    // A screen between, so the last level selection lets its sheet go before this one loads it.
    if (runningScene() != nullptr) {
      ov::Director::getInstance()->replaceScene(ov::Scene::create());
      steps(1);
    }
    show<LevelScene>();
    const std::vector<ov::Sprite*> plates =
        ovtest::spritesShowing(runningScene(), "map_name_bg.png");
    EXPECT_EQ(plates.size(), 1u);
    return plates.empty() ? nullptr : plates.front();
  }
};

TEST_F(NamePlateTest, OnlyTheHangersRunPastTheWindowsTopEdge) {
  ov::Sprite* plate = enter(0, 0);
  ASSERT_NE(plate, nullptr);
  const ovtest::SheetPixels pixels({"level_scene.png"});
  ASSERT_TRUE(pixels.holds(*plate));
  const ov::Rect box = ovtest::drawnWindowBox(*plate);
  ASSERT_GT(box.maxY(), 640.0f) << "the plate hangs from the top edge";
  int cut = 0;
  for (float x = box.minX() + 0.5f; x < box.maxX(); x += 1.0f) {
    cut += pixels.opacityAt(*plate, {x, 639.5f}) > 0;
  }
  EXPECT_LT(cut, box.size.width * 0.1f) << cut << " of " << box.size.width << " points are cut";
}

TEST_F(NamePlateTest, CoversNoLevelButtonOfEitherPageOnAnyMap) {
  for (unsigned map = 0; map < 4; ++map) {
    for (int progress : {0, 22}) {
      ov::Sprite* plate = enter(map, progress);
      ASSERT_NE(plate, nullptr);
      const ovtest::SheetPixels pixels({"level_scene.png"});
      auto* layer = layerOf<LevelMapLayer>(runningScene());
      ASSERT_NE(layer, nullptr);
      StoreView* grid = layer->getGrid();
      for (int page = 1; page <= 2; ++page) {
        for (const auto& button : grid->getItems()) {
          for (const char* face : {"btn_level_nor.png", "btn_level_dis.png"}) {
            for (ov::Sprite* picture : ovtest::spritesShowing(button.get(), face)) {
              ov::Vec2 at;
              EXPECT_FALSE(pixels.coverTheSamePoint(*plate, *picture, &at))
                  << "map " << map << ", level " << button->getCurLevelIndex() + 1 << " at " << at.x
                  << ", " << at.y;
            }
          }
        }
        for (const auto& button : grid->getItems()) {
          button->setPositionX(button->getPositionX() - 1136.0f);
        }
      }
    }
  }
}

}  // namespace

// The screens with corner ornaments: the back button, and on level selection the store button,
// stand beside the ornaments without covering any of them.
#include <gtest/gtest.h>

#include <string>

#include "app/GameModelScene.h"
#include "app/LevelScene.h"
#include "app/MapScene.h"
#include "support/GameDataBuilders.h"
#include "support/PictureCover.h"
#include "support/ScreenFixture.h"

namespace {

// Picture names of the four ornaments. Each must appear exactly once on every screen tested.
constexpr const char* kBorders[] = {"border_left_up.png", "border_left_down.png",
                                    "border_right_down.png", "border_right_up.png"};

// Each test shows one screen and names its buttons. The helper then compares every button with all
// four ornaments, pixel by pixel.
class CornerClearanceTest : public screentest::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("comm.plist");
    // Level selection needs a chosen map with an open level, so map 0 is prepared for every test.
    ovtest::setMapProgress({0, -1, -1, -1});
    GameData::getInstance()->chooseMap(0);
  }

  // Each button picture and each ornament of the running screen cover no point in common.
  static void expectButtonsClearOfTheCorners(const std::vector<std::string>& buttons,
                                             const std::string& screen) {
    // The sheets of all three screens and the common one are loaded, so the same check serves
    // whichever screen is running.
    const ovtest::SheetPixels pixels(
        {"comm.png", "mode_scene.png", "map_scene.png", "level_scene.png"});
    ov::Scene* scene = runningScene();
    for (const char* border : kBorders) {
      const std::vector<ov::Sprite*> ornaments = ovtest::spritesShowing(scene, border);
      // Without a count of exactly one, a missing or renamed picture would leave nothing to
      // compare and the check would pass unnoticed.
      ASSERT_EQ(ornaments.size(), 1u) << screen << " " << border;
      ASSERT_TRUE(pixels.holds(*ornaments.front())) << border;
      for (const std::string& button : buttons) {
        const std::vector<ov::Sprite*> faces = ovtest::spritesShowing(scene, button);
        ASSERT_EQ(faces.size(), 1u) << screen << " " << button;
        ASSERT_TRUE(pixels.holds(*faces.front())) << button;
        // Receives the shared point when there is one, for the failure message.
        ov::Vec2 at;
        EXPECT_FALSE(pixels.coverTheSamePoint(*faces.front(), *ornaments.front(), &at))
            << screen << ": " << button << " covers " << border << " at " << at.x << ", " << at.y;
      }
    }
  }
};

TEST_F(CornerClearanceTest, ModeSelectionsBackButtonStandsBesideTheOrnament) {
  show<GameModelScene>();
  expectButtonsClearOfTheCorners({"btn_back_normal.png"}, "mode selection");
}

TEST_F(CornerClearanceTest, MapSelectionsBackButtonStandsBesideTheOrnament) {
  show<MapScene>();
  expectButtonsClearOfTheCorners({"btn_back_normal.png"}, "map selection");
}

// Two buttons against four ornaments make eight comparisons, as the store button stands near the
// edge opposite the back button.
TEST_F(CornerClearanceTest, LevelSelectionsBackAndStoreButtonsStandBesideTheOrnaments) {
  show<LevelScene>();
  expectButtonsClearOfTheCorners({"btn_back_normal.png", "btn_store_nor.png"}, "level selection");
}

}  // namespace

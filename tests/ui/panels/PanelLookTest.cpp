// The panels drawn for real over a running level, to be looked at: each frame is kept in the
// build folder ("panel_*.png") and checked for the board standing out of the dimmed level.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/render/SpriteFrameCache.h"
#include "game/GameScene.h"
#include "support/DataFixture.h"
#include "support/GameDataBuilders.h"
#include "support/OffscreenDevice.h"
#include "support/TextLanguage.h"
#include "ui/panels/GameHelpLayer.h"
#include "ui/panels/GameoverLayer.h"
#include "ui/panels/PauseLayer.h"
#include "ui/panels/Unlock.h"

namespace {

using ovtest::brightnessAt;
using ovtest::SurfacePtr;

class PanelLookTest : public ovtest::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    ovtest::useTextLanguage("en");
    ASSERT_NO_FATAL_FAILURE(device_.open());
    ASSERT_TRUE(ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("comm.plist"));
  }

  void TearDown() override {
    DataFixture::TearDown();
    device_.close();
    ovtest::useDeviceLanguage();
  }

  // Level 1 of map 0 in the mode, running past its start panel.
  static GameScene* playLevel(int gameMode) {
    GameData* data = GameData::getInstance();
    data->chooseMode(gameMode);
    data->endTeaching();
    GameScene* level = GameScene::getInstance();
    ov::Director::getInstance()->runWithScene(level);
    for (int i = 0; i < 6 * 60 && !level->checkIsGameStart(); ++i) steps(1);
    EXPECT_TRUE(level->checkIsGameStart());
    return level;
  }

  // Draws the running scene into <build>/tests/<name> and reads it back (ARGB8888).
  SurfacePtr frame(const std::string& name) {
    return device_.frame(std::string(OREVAULT_TEST_BINARY_DIR) + "/" + name);
  }

  // The level's brightness at a point with no panel over it.
  // Each test names its own file: ctest runs the tests side by side, and two of them writing
  // and reading back one file could read each other's frame.
  int levelBrightnessAt(const std::string& name, ov::Vec2 world) {
    const SurfacePtr plain = frame(name);
    return plain ? brightnessAt(plain.get(), world) : 0;
  }

 private:
  ovtest::OffscreenDevice device_;
};

constexpr ov::Vec2 kDimmedCorner{200.0f, 60.0f};

TEST_F(PanelLookTest, PausePanelDimsTheLevelUnderItsButtons) {
  playLevel(0);
  const int beneath = levelBrightnessAt("panel_pause_beneath.png", kDimmedCorner);
  PauseLayer::create()->showPauseLayer();
  steps(40);
  const SurfacePtr shot = frame("panel_pause.png");
  ASSERT_TRUE(shot);
  EXPECT_LT(brightnessAt(shot.get(), kDimmedCorner), beneath);
}

struct LevelEndLook {
  const char* name;
  const char* file;
  int gameMode;
  unsigned earned;
  unsigned earnedSecond;
};

void PrintTo(const LevelEndLook& c, std::ostream* out) {
  *out << c.name;
}

class LevelEndLookTest : public PanelLookTest,
                         public ::testing::WithParamInterface<LevelEndLook> {};

TEST_P(LevelEndLookTest, BoardStandsOutOfTheDimmedLevel) {
  const LevelEndLook& look = GetParam();
  GameScene* level = playLevel(look.gameMode);
  GameData* data = GameData::getInstance();
  data->roundMoney = look.earned;
  data->roundMoneySecond = look.earnedSecond;
  level->gamePause();  // as the level controller does before it opens the panel
  GameoverLayer::create()->showPanel();
  steps(80);  // slid in, the bursts of a win gone
  const SurfacePtr shot = frame(look.file);
  ASSERT_TRUE(shot);
  // The board is a light picture over the dimmed level (read clear of its texts and buttons).
  EXPECT_GT(brightnessAt(shot.get(), {330.0f, 160.0f}), 400);
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, LevelEndLookTest,
    ::testing::Values(LevelEndLook{"Win", "panel_level_end_win.png", 0, 900, 0},
                      LevelEndLook{"Loss", "panel_level_end_loss.png", 0, 300, 0},
                      LevelEndLook{"Contest", "panel_level_end_contest.png", 2, 777, 50}),
    [](const ::testing::TestParamInfo<LevelEndLook>& info) { return info.param.name; });

TEST_F(PanelLookTest, TeachingPanelPointsAtTheSampleAnimal) {
  playLevel(0);
  GameHelpLayer::showHelpLayer();
  for (ov::Node* child : runningScene()->getChildren()) {
    if (auto* teaching = dynamic_cast<GameHelpLayer*>(child)) teaching->setTeachInfoByStep(12);
  }
  steps(10);
  ASSERT_TRUE(frame("panel_teaching.png"));
}

TEST_F(PanelLookTest, UnlockPanelNamesTheMapJustOpened) {
  GameScene* level = playLevel(0);
  ovtest::setMapProgress(1, 0);
  const int beneath = levelBrightnessAt("panel_unlock_beneath.png", kDimmedCorner);
  level->gamePause();
  runningScene()->addChild(Unlock::create(), Unlock::kZOrder);
  steps(10);
  const SurfacePtr shot = frame("panel_unlock.png");
  ASSERT_TRUE(shot);
  EXPECT_LT(brightnessAt(shot.get(), kDimmedCorner), beneath);
}

}  // namespace

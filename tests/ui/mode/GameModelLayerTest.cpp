// Mode selection: each mode button stores its mode before going on to map selection, and the
// back key does exactly what the back button does.
#include <gtest/gtest.h>

#include <ostream>

#include "app/GameModelScene.h"
#include "support/CaseNames.h"
#include "support/ScreenFixture.h"
#include "ui/mode/GameModelLayer.h"

namespace {

class GameModelLayerTest : public screentest::ScreenFixture {};

struct ModeCase {
  float x;  // the button's centre, as a fraction of the window width
  int mode;
};

void PrintTo(const ModeCase& c, std::ostream* out) {
  *out << "mode " << c.mode;
}

class ModeButtonTest : public GameModelLayerTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeButtonTest, StoresItsModeAndGoesOnToMapSelection) {
  GameData::getInstance()->chooseMode(7);
  show<GameModelScene>();
  forgetSounds();
  tap({1136.0f * GetParam().x, 640.0f * 0.45572916f});
  EXPECT_EQ(GameData::getInstance()->gameMode, GetParam().mode);
  EXPECT_EQ(screens_, std::vector<Screen>{Screen::Map});
  EXPECT_EQ(timesPlayed("button.wav"), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeButtonTest,
                         ::testing::Values(ModeCase{0.197265625f, 0}, ModeCase{0.5f, 1},
                                           ModeCase{0.802734375f, 2}),
                         ovtest::CaseName());

TEST_F(GameModelLayerTest, BackKeyAndBackButtonBothReturnToTheMenuWithAClick) {
  show<GameModelScene>();
  forgetSounds();
  releaseBackKey();
  EXPECT_EQ(timesPlayed("button.wav"), 1);
  tap(backButtonCentre());
  EXPECT_EQ(screens_, (std::vector<Screen>{Screen::Menu, Screen::Menu}));
  EXPECT_EQ(timesPlayed("button.wav"), 2);
}

TEST_F(GameModelLayerTest, TheBackKeyIsDeafOnceTheScreenHasLeftTheStage) {
  ov::RefPtr<ov::Scene> mode(show<GameModelScene>());
  ov::Director::getInstance()->replaceScene(ov::Scene::create());
  steps(1);
  releaseBackKey();
  EXPECT_TRUE(screens_.empty());
}

}  // namespace

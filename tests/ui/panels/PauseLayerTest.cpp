// The pause panel: it holds the level paused and blocks it, takes one choice (also during its
// drop), and tells the level controller what to do only once it has lifted away.
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/input/EventKeyboard.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/MenuNavigator.h"
#include "game/input/LevelKeys.h"
#include "ui/WQExitableTags.h"
#include "ui/panels/LevelPanelFixture.h"
#include "ui/panels/PauseLayer.h"

namespace {

// Plays the pause panel frame by frame over a level kept off stage. A test opens the panel,
// usually lets the column drop, makes a choice by touch, key or direct callback, and lets the lift
// run out. It then looks for the panel by its tag on the front scene and reads the level's state,
// which must change only after the lift. A panel that is read after it has left the scene must be
// held in a RefPtr, because the scene's own reference has gone by then.
constexpr int kDropFrames = 40;  // 0.5 s and a little
constexpr int kLiftFrames = 55;  // 0.8 s and a little

// Button centres on the window once the column has dropped in.
constexpr ov::Vec2 kMusicButton{568.0f, 483.3f};
constexpr ov::Vec2 kResumeButton{568.0f, 379.2f};

class PauseLayerTest : public paneltest::LevelPanelFixture {
 protected:
  // Showing the panel both adds it to the running scene and pauses the level. The returned pointer
  // owns nothing, so it must not be used after the lift unless the test holds its own reference.
  PauseLayer* openPanel() {
    PauseLayer* panel = PauseLayer::create();
    panel->showPauseLayer();
    return panel;
  }
  ov::Node* panelOnScene() const { return scene_->getChildByTag(GAME_PANEL_TAG); }
};

TEST_F(PauseLayerTest, DropsInOverTheRunningSceneAndPausesTheLevel) {
  PauseLayer* panel = openPanel();
  EXPECT_EQ(panelOnScene(), panel);
  EXPECT_EQ(panel->getLocalZOrder(), kPausePanelZOrder);
  EXPECT_EQ(level()->getGameState(), GAME_PAUSED);
  // No frame has run yet: the column starts 640 above its resting place, which is 0.
  EXPECT_FLOAT_EQ(panel->getButtonMenu()->getPositionY(), 640.0f);
  steps(kDropFrames);
  EXPECT_FLOAT_EQ(panel->getButtonMenu()->getPositionY(), 0.0f);
}

TEST_F(PauseLayerTest, ResumeTappedTwiceLiftsOnceAndResumesOnce) {
  openPanel();
  steps(kDropFrames);
  tap(kResumeButton);
  tap(kResumeButton);
  // The second tap lands during the lift; a second click sound would show that it had been taken
  // as another choice.
  EXPECT_EQ(timesPlayed("button.wav"), 1);
  // 45 of the 55 frames: late in the lift but before its end, so the level must still be paused.
  // The 10 frames below complete it.
  steps(kLiftFrames - 10);
  EXPECT_NE(panelOnScene(), nullptr) << "the level waits until the panel has gone";
  EXPECT_EQ(level()->getGameState(), GAME_PAUSED);
  steps(10);
  EXPECT_EQ(panelOnScene(), nullptr);
  EXPECT_EQ(level()->getGameState(), GAME_RUNNING);
}

TEST_F(PauseLayerTest, TheBackKeyResumesLikeTheResumeButton) {
  openPanel();
  steps(kDropFrames);
  releaseBackKey();
  releaseBackKey();
  EXPECT_EQ(timesPlayed("button.wav"), 1);
  steps(kLiftFrames);
  EXPECT_EQ(panelOnScene(), nullptr);
  EXPECT_EQ(level()->getGameState(), GAME_RUNNING);
}

TEST_F(PauseLayerTest, AChoiceDuringTheDropIsAccepted) {
  data()->roundMoney = 500;
  PauseLayer* panel = openPanel();
  // Three frames into the drop the buttons are not yet at their resting centres, so the choice is
  // made through the callback and not by a tap.
  steps(3);
  ASSERT_TRUE(panel->acceptsChoice());
  panel->restartCallback();
  EXPECT_FALSE(panel->acceptsChoice());
  steps(kLiftFrames);
  EXPECT_EQ(panelOnScene(), nullptr);
  // The level is laid out again and stays paused until its start panel ends.
  EXPECT_EQ(data()->roundMoney.getValue(), 0u);
  EXPECT_FALSE(level()->checkIsGameStart());
  EXPECT_EQ(level()->getGameState(), GAME_PAUSED);
}

TEST_F(PauseLayerTest, TheKeysStartOnResumeAndEnterResumesAtOnce) {
  openPanel();
  ov::MenuNavigator navigator(*ov::Director::getInstance()->getEventDispatcher(), -10);
  steps(kDropFrames);
  // The highlight is read after the drop and an update, so that its place can be compared with the
  // resting centre of the button.
  navigator.update();
  const ov::Node* start = navigator.highlighted();
  ASSERT_NE(start, nullptr);
  // A node's position is in its parent's coordinates, hence the conversion through the parent. The
  // half point of slack covers the rounding of the expected centre.
  EXPECT_LT(start->getParent()->convertToWorldSpace(start->getPosition()).distance(kResumeButton),
            0.5f);
  ov::Director::getInstance()->getEventDispatcher()->keyPressed(ov::KeyCode::Enter);
  steps(kLiftFrames);
  EXPECT_EQ(panelOnScene(), nullptr);
  EXPECT_EQ(level()->getGameState(), GAME_RUNNING);
}

TEST_F(PauseLayerTest, TheHighlightStaysOffTheOtherButtonsWhileTheColumnLiftsAway) {
  openPanel();
  ov::MenuNavigator navigator(*ov::Director::getInstance()->getEventDispatcher(), -10);
  steps(kDropFrames);
  navigator.update();
  const ov::Node* chosen = navigator.highlighted();
  ov::Director::getInstance()->getEventDispatcher()->keyPressed(ov::KeyCode::Enter);
  // Stops as soon as the panel has left the scene. The chosen item may be destroyed with it, so
  // its pointer is only compared and never followed.
  for (int frame = 0; frame < kLiftFrames && panelOnScene(); ++frame) {
    steps(1);
    navigator.update();
    const ov::Node* shown = navigator.highlighted();
    ASSERT_TRUE(shown == nullptr || shown == chosen) << "frame " << frame;
  }
}

TEST_F(PauseLayerTest, TouchesOnTheDimmedAreaReachNothingAndLeaveThePanelUp) {
  openPanel();
  tap({50.0f, 50.0f});  // still dropping
  steps(kDropFrames);
  tap({50.0f, 50.0f});
  tap({1100.0f, 600.0f});
  // Long enough for a lift to finish, so a panel wrongly closed by one of these taps would be gone
  // by now.
  steps(kLiftFrames);
  EXPECT_EQ(touchesBeneath_, 0);
  EXPECT_NE(panelOnScene(), nullptr);
  EXPECT_EQ(level()->getGameState(), GAME_PAUSED);
}

TEST_F(PauseLayerTest, SwitchingTheMusicKeepsThePanelAndTheNextPanelShowsTheSwitch) {
  PauseLayer* panel = openPanel();
  steps(kDropFrames);
  tap(kMusicButton);
  EXPECT_FALSE(data()->soundOn);
  // The switch is recorded as the last action, yet unlike the other choices it neither closes the
  // panel nor stops it taking the next one.
  EXPECT_EQ(panel->getSelectedAction(), PAUSE_MUSIC);
  tap(kMusicButton);
  EXPECT_TRUE(data()->soundOn);
  // The third tap leaves the sound off, a state that differs from the start and can be recognised
  // in the next panel.
  tap(kMusicButton);
  EXPECT_FALSE(data()->soundOn);
  steps(kLiftFrames);
  EXPECT_EQ(panelOnScene(), panel);
  EXPECT_TRUE(panel->acceptsChoice());

  tap(kResumeButton);
  steps(kLiftFrames);
  ASSERT_EQ(panelOnScene(), nullptr);
  EXPECT_EQ(level()->getGameState(), GAME_RUNNING);
  EXPECT_FALSE(data()->soundOn);
  EXPECT_EQ(openPanel()->getMusicToggle()->getSelectedIndex(), 1u) << "the music-off face";
}

TEST_F(PauseLayerTest, TheMusicToggledWhileTheColumnLiftsAwayKeepsTheChoice) {
  PauseLayer* panel = openPanel();
  // Keeps the panel alive after the scene lets go of it, since its action is read below.
  const ov::RefPtr<PauseLayer> held(panel);
  steps(kDropFrames);
  tap(kResumeButton);
  // After two frames the column is still close to its resting place, so the button's centre there
  // still hits the toggle.
  steps(2);
  tap(kMusicButton);  // the column has barely begun to rise
  EXPECT_FALSE(data()->soundOn) << "the toggle still switches the music";
  steps(kLiftFrames);
  EXPECT_EQ(panelOnScene(), nullptr);
  // Resuming is carried out at the end of the lift, so the late toggle must not replace it with
  // PAUSE_MUSIC.
  EXPECT_EQ(panel->getSelectedAction(), PAUSE_RESUME);
  EXPECT_EQ(level()->getGameState(), GAME_RUNNING);

  // The level can be paused and resumed again as before.
  openPanel();
  steps(kDropFrames);
  releaseBackKey();
  steps(kLiftFrames);
  EXPECT_EQ(level()->getGameState(), GAME_RUNNING);
}

TEST_F(PauseLayerTest, TheMusicToggleFollowsTheSoundKeyWhileThePanelIsUp) {
  PauseLayer* panel = openPanel();
  const ov::RefPtr<PauseLayer> held(panel);
  steps(kDropFrames);
  ASSERT_TRUE(data()->soundOn);
  LevelKeys keys(*ov::Director::getInstance()->getEventDispatcher(), -20);
  EXPECT_TRUE(keys.press(ov::KeyCode::M, ov::EventKeyboard::kKeyboard));
  EXPECT_FALSE(data()->soundOn);
  EXPECT_EQ(panel->getMusicToggle()->getSelectedIndex(), 1u) << "the music-off face";
  EXPECT_TRUE(keys.press(ov::KeyCode::M, ov::EventKeyboard::kKeyboard));
  EXPECT_EQ(panel->getMusicToggle()->getSelectedIndex(), 0u) << "the music-on face";

  // Once the panel has gone it no longer listens.
  tap(kResumeButton);
  steps(kLiftFrames);
  ASSERT_EQ(panelOnScene(), nullptr);
  EXPECT_TRUE(keys.press(ov::KeyCode::M, ov::EventKeyboard::kKeyboard));
  // The sound is off again by now, so a panel still listening would show face 1; it stays at 0,
  // the face it left with.
  EXPECT_EQ(panel->getMusicToggle()->getSelectedIndex(), 0u);
}

TEST_F(PauseLayerTest, ALevelPausedTwiceRunsAgainAfterOneResume) {
  // Opening the panel pauses a second time. Pauses are not counted, so the single resume below has
  // to be enough.
  level()->gamePause();
  openPanel();
  EXPECT_EQ(level()->getGameState(), GAME_PAUSED);
  steps(kDropFrames);
  tap(kResumeButton);
  steps(kLiftFrames);
  EXPECT_EQ(level()->getGameState(), GAME_RUNNING);
}

TEST_F(PauseLayerTest, BackToTheMenuLeavesTheLevelForGood) {
  PauseLayer* panel = openPanel();
  steps(kDropFrames);
  panel->backToMenuCallback();
  steps(kLiftFrames);
  EXPECT_EQ(panelOnScene(), nullptr);
  // The fixture's level() reads this same pointer, so nothing may be called through it once the
  // panel has gone.
  EXPECT_EQ(GameScene::peekInstance(), nullptr);
}

}  // namespace

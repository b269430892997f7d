// The help and team panels over the menu: the back button closes a panel once however often it
// is pressed, and resetting the teaching says so each time and leaves the panel open.
#include <gtest/gtest.h>

#include "lib/hint/Hint.h"
#include "support/ScreenFixture.h"
#include "ui/WQExitableTags.h"
#include "ui/help/HelpLayer.h"
#include "ui/help/InfoPanelFrame.h"
#include "ui/help/TeamInfoLayer.h"

namespace {

// Opens real panels over an empty scene and drives them by calling their button callbacks directly
// or by tapping, then judges them by the sounds recorded, the hint shown and whether they are
// still in the scene.
class InfoPanelsTest : public screentest::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("comm.plist");
    ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("menu_scene.plist");
    scene_ = runEmptyScene();
  }
  template <class Panel>
  Panel* open() {
    Panel* panel = Panel::create();
    InfoPanelFrame::open(panel);
    steps(40);
    // Drops sounds recorded during opening, so later counts cover only what the test itself
    // presses.
    forgetSounds();
    return panel;
  }

  // Presses the panel's back button twice in quick succession and lets the shrink run out.
  template <class Panel>
  void pressBackTwice() {
    // Holds a reference of its own, because the panel leaves the scene below and is still asked
    // for its parent afterwards.
    ov::RefPtr<Panel> panel(open<Panel>());
    panel->btnBackCallback(nullptr);
    // Only a few frames, so the second press arrives while the panel is still closing; the click
    // count of one shows that press was ignored.
    steps(5);
    panel->btnBackCallback(nullptr);
    EXPECT_EQ(timesPlayed("button.wav"), 1);
    steps(40);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(scene_->getChildByTag(EXITABLE_LAYER_TAG), nullptr);
  }

  ov::Scene* scene_ = nullptr;
};

TEST_F(InfoPanelsTest, PressingBackTwiceClicksOnceAndClosesThePanelOnce) {
  pressBackTwice<HelpLayer>();
  pressBackTwice<TeamInfoLayer>();
}

TEST_F(InfoPanelsTest, ResettingTheTeachingShowsTheHintEachTimeAndKeepsThePanelOpen) {
  // Ends the teaching first, so the reset has something to undo.
  GameData::getInstance()->endTeaching();
  HelpLayer* help = open<HelpLayer>();
  const std::string said = WQTextManager::getInstance()->getStringByName("teach_reseted");
  ASSERT_FALSE(said.empty());
  for (int press = 0; press < 3; ++press) {
    help->btnResetTeach(nullptr);
    EXPECT_TRUE(GameData::getInstance()->needTeaching);
    ASSERT_NE(Hint::getInstance(), nullptr);
    EXPECT_EQ(Hint::getInstance()->getText(), said);
    steps(70);
  }
  EXPECT_EQ(scene_->getChildByTag(EXITABLE_LAYER_TAG), help);
  EXPECT_TRUE(help->isBackEnabled());
  // Counts cannot be negative, so a sum of zero means neither click sound was played.
  EXPECT_EQ(timesPlayed("button.wav") + timesPlayed("button2.wav"), 0);
}

TEST_F(InfoPanelsTest, TheBoardsBackButtonClosesThePanelWhenTapped) {
  HelpLayer* help = open<HelpLayer>();
  ov::RefPtr<HelpLayer> held(help);
  ov::SpriteFrame* board =
      ov::SpriteFrameCache::getInstance()->getSpriteFrameByName("info_panel.png");
  ov::SpriteFrame* button =
      ov::SpriteFrameCache::getInstance()->getSpriteFrameByName("btn_nor.png");
  ASSERT_TRUE(board && button);
  // The board is centred on the 1136 by 640 design screen, at (568, 320). A board 500 high has its
  // bottom at 70, and a button 100 high is then tapped at y 118.
  const float boardBottom = 320.0f - board->getOriginalSize().height / 2;
  tap({568.0f, boardBottom + 0.48f * button->getOriginalSize().height});
  // Checked before any frame passes: the tap itself disables the back button, while the removal
  // takes the frames stepped below.
  EXPECT_FALSE(help->isBackEnabled());
  steps(40);
  EXPECT_EQ(help->getParent(), nullptr);
}

}  // namespace

// The level end panel: its verdict, what a win pays, records and saves before anything else,
// which way the next button goes, and the one choice it takes once it has slid in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventKeyboard.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuNavigator.h"
#include "game/SceneRouter.h"
#include "ops/WQConfigManager.h"
#include "support/CaseNames.h"
#include "support/GameDataBuilders.h"
#include "ui/WQExitableTags.h"
#include "ui/panels/GameoverLayer.h"
#include "ui/panels/LevelPanelFixture.h"

namespace {

constexpr int kSlideFrames = 35;  // 0.5 s and a little
// The device number of the keyboard, as against a controller's, since the panel judges a key
// together with the device it came from.
constexpr int kKeyboard = ov::EventKeyboard::kKeyboard;

class GameoverLayerTest : public paneltest::LevelPanelFixture {
 protected:
  // The installed routes are shared by the whole program and may refer to a test's local
  // variables, so they are cleared here.
  void TearDown() override {
    SceneRouter::install({});
    LevelPanelFixture::TearDown();
  }

  // Ends level `level` of map 0 (target 741 on level 0) with `earned` (and `earnedSecond` by the
  // second player of a contest), the map unlocked up to level `progress`.
  void endLevel(unsigned level, int progress, unsigned earned, unsigned earnedSecond = 0) {
    data()->chooseMap(0);
    data()->chooseLevel(level);
    ovtest::setMapProgress(0, progress);
    data()->resetLevelData();
    // The takings are written after the reset, which starts a level with none, and before the
    // panel is made, since showing it settles the level from them.
    data()->roundMoney = earned;
    data()->roundMoneySecond = earnedSecond;
    panel_ = GameoverLayer::create();
    panel_->showPanel();
  }

  // The game scene of a contest, rebuilt with the contest's sheets.
  static void playContest() {
    GameScene::releaseInstance();
    // The mode is chosen between the release and the rebuild, because the new scene is built for
    // the mode it finds.
    data()->chooseMode(2);
    GameScene::getInstance();
  }

  // A node's position is in its parent's space, so the parent converts it to a point that can be
  // tapped.
  static ov::Vec2 onWindow(const ov::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
  }

  // How many digit labels under the node show the text.
  static int digitLabelsShowing(const ov::Node* node, const std::string& text) {
    int count = 0;
    if (const auto* label = dynamic_cast<const ov::LabelAtlas*>(node)) {
      count += label->getString() == text;
    }
    for (const ov::Node* child : node->getChildren()) count += digitLabelsShowing(child, text);
    return count;
  }

  // Counts direct children only, by their own flag; a hidden parent does not change the result.
  static int visibleChildren(const ov::Node* node) {
    return static_cast<int>(std::ranges::count_if(
        node->getChildren(), [](const ov::Node* child) { return child->isVisible(); }));
  }

  static unsigned money() { return data()->money.getValue(); }
  static unsigned bestOfFirstLevel() { return data()->levelScore[0].getValue(); }

  ov::Node* panelOnScene() const { return scene_->getChildByTag(GAME_PANEL_TAG); }

  static ov::EventDispatcher* dispatcher() {
    return ov::Director::getInstance()->getEventDispatcher();
  }
  // Steps no frame, so a test can look at the panel at the very moment of the key.
  static void pressAndRelease(ov::KeyCode key, int device) {
    dispatcher()->keyPressed(key, device);
    dispatcher()->keyReleased(key, device);
  }

  // A plain pointer that keeps nothing alive. Tests that need the panel after it leaves the scene
  // hold a reference of their own.
  GameoverLayer* panel_ = nullptr;
};

TEST_F(GameoverLayerTest, AFirstWinPaysRecordsUnlocksTheNextLevelAndSavesAtOnce) {
  endLevel(0, 0, 900);
  // The player starts with 200 gold, and the win adds its reward of 61.
  EXPECT_EQ(money(), 261u);
  EXPECT_EQ(panel_->getRewardLabel()->getString(), "61");
  EXPECT_EQ(bestOfFirstLevel(), 61u);
  EXPECT_EQ(data()->mapProgress[0], 1);
  EXPECT_TRUE(panel_->getNextButton()->isEnabled());
  EXPECT_EQ(panel_->getTitleSprite()->getSpriteFrame(),
            ov::SpriteFrameCache::getInstance()->getSpriteFrameByName("str_great_en.png"));
  EXPECT_FALSE(panel_->getFailLabel()->isVisible());
  EXPECT_TRUE(panel_->getRays()->isVisible());
  EXPECT_GT(visibleChildren(panel_->getMinerIcon()), 0) << "the sparkles of a win";
  EXPECT_EQ(panel_->getMinerIcon()->getColor(), ov::Color3B::white());

  // No frame has passed since the panel was shown, so data loaded afresh proves that the save was
  // made within that call.
  GameData* reloaded = restartGameData();
  EXPECT_EQ(reloaded->money.getValue(), 261u);
  EXPECT_EQ(reloaded->levelScore[0].getValue(), 61u);
  EXPECT_EQ(reloaded->mapProgress[0], 1);
}

TEST_F(GameoverLayerTest, ALaterWinWithTheSameTakingsPaysHalfAndKeepsTheBest) {
  ovtest::setBestResult(0, 61);
  endLevel(0, 1, 900);
  // Takings that do not beat the best of 61 pay half of it, rounded down: 30 on top of 200.
  EXPECT_EQ(money(), 230u);
  EXPECT_EQ(panel_->getRewardLabel()->getString(), "30");
  EXPECT_EQ(bestOfFirstLevel(), 61u);
  // Progress stood at 1 already, so winning level 0 again unlocks nothing further.
  EXPECT_EQ(data()->mapProgress[0], 1);
}

TEST_F(GameoverLayerTest, ExactlyTheTargetPaysTenAndRecordsTwenty) {
  // Reaching the target of 741 is enough to win; the takings need not pass it.
  endLevel(0, 0, 741);
  EXPECT_EQ(money(), 210u);
  EXPECT_EQ(panel_->getRewardLabel()->getString(), "10");
  EXPECT_EQ(bestOfFirstLevel(), 20u);
}

TEST_F(GameoverLayerTest, WinningTheLastLevelOfAMapMarksItFinished) {
  endLevel(22, 22, 100000);
  // Level 22 is the last, so a progress of 23 points past the end, and that marks the map as
  // finished.
  EXPECT_EQ(data()->mapProgress[0], 23);
  EXPECT_EQ(data()->levelScore[22].getValue(), 100u);
  EXPECT_TRUE(panel_->getNextButton()->isEnabled());
}

// The next level is open only when the lost one lies below the progress: level 3 at progress 3 is
// not passed, level 1 at progress 3 is.
struct LossCase {
  const char* what;
  unsigned level;
  int progress;
  bool nextEnabled;
};

// The test framework finds this by its name and prints the case in words instead of as raw bytes.
void PrintTo(const LossCase& c, std::ostream* out) {
  *out << c.what;
}

class GameoverLossTest : public GameoverLayerTest,
                         public ::testing::WithParamInterface<LossCase> {};

TEST_P(GameoverLossTest, ALossPaysNothingAndOffersTheNextLevelOnlyIfPassedBefore) {
  const LossCase& c = GetParam();
  endLevel(c.level, c.progress, 100);
  EXPECT_EQ(money(), 200u) << c.what;
  EXPECT_EQ(data()->mapProgress[0], c.progress);
  EXPECT_EQ(panel_->getNextButton()->isEnabled(), c.nextEnabled) << c.what;
  EXPECT_EQ(panel_->getTitleSprite()->getSpriteFrame(),
            ov::SpriteFrameCache::getInstance()->getSpriteFrameByName("str_sorry_en.png"));
  EXPECT_TRUE(panel_->getFailLabel()->isVisible());
  EXPECT_FALSE(panel_->getRewardLabel()->isVisible());
  // Not the win's look: no turning rays, no sparkles, the miner in a dimmer light.
  EXPECT_FALSE(panel_->getRays()->isVisible()) << c.what;
  EXPECT_EQ(visibleChildren(panel_->getMinerIcon()), 0) << c.what;
  // A win leaves the icon white, with red at 255; a value below 200 shows that it was clearly
  // dimmed.
  EXPECT_LT(panel_->getMinerIcon()->getColor().r, 200) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, GameoverLossTest,
                         ::testing::Values(LossCase{"the highest unlocked level", 3, 3, false},
                                           LossCase{"a level passed before", 1, 3, true}),
                         ovtest::CaseName());

// A contest pays nothing: its end saves as every level's does, with the gold as it was.
TEST_F(GameoverLayerTest, AContestTieMarksNobodyAndPaysNothing) {
  playContest();
  const unsigned gold = data()->money.getValue();
  endLevel(0, 0, 400, 400);
  EXPECT_FALSE(panel_->getWinnerMark()->isVisible());
  // A contest has no verdict to show, so its panel has no title at all.
  EXPECT_EQ(panel_->getTitleSprite(), nullptr);
  EXPECT_EQ(digitLabelsShowing(panel_, "400"), 2) << "both players' takings on the board";
  EXPECT_FALSE(panel_->getNextButton()->isEnabled());
  // Read from data loaded afresh, so this checks the saved gold and not only the gold in memory.
  EXPECT_EQ(restartGameData()->money.getValue(), gold);
}

TEST_F(GameoverLayerTest, AContestMarksTheSideOfThePlayerWhoEarnedMore) {
  playContest();
  endLevel(0, 0, 400, 300);
  ov::Sprite* mark = panel_->getWinnerMark();
  ASSERT_TRUE(mark->isVisible());
  EXPECT_EQ(mark->getAnchorPoint(), ov::Vec2(0.0f, 0.5f));
  // The first player's side is the left: the mark hangs by its left edge at 90.88, and for the
  // second player by its right edge at 1045.12.
  EXPECT_FLOAT_EQ(mark->getPositionX(), 0.08f * 1136.0f);
  // The first panel is taken off before the next level end, so two never stand on the scene
  // together.
  panel_->removeFromParent();

  endLevel(0, 0, 400, 500);
  mark = panel_->getWinnerMark();
  ASSERT_TRUE(mark->isVisible());
  EXPECT_EQ(mark->getAnchorPoint(), ov::Vec2(1.0f, 0.5f));
  EXPECT_FLOAT_EQ(mark->getPositionX(), 0.92f * 1136.0f);
}

TEST_F(GameoverLayerTest, EveryLevelEndCountsAFinishedGameForThePrompts) {
  WQConfigManager* prompts = WQConfigManager::getInstance();
  const std::int32_t before = prompts->getGameCount();
  // A lost level counts, and so does a contest below, so the count does not depend on a win.
  endLevel(0, 0, 100);
  EXPECT_EQ(prompts->getGameCount(), before + 1);
  panel_->removeFromParent();
  playContest();
  endLevel(0, 0, 100, 200);
  EXPECT_EQ(prompts->getGameCount(), before + 2);
}

TEST_F(GameoverLayerTest, SlidesInFromAboveAndTakesNoChoiceUntilInPlace) {
  endLevel(0, 0, 900);
  EXPECT_EQ(panelOnScene(), panel_);
  EXPECT_EQ(panel_->getLocalZOrder(), kLevelEndPanelZOrder);
  EXPECT_FLOAT_EQ(panel_->getPositionY(), 500.0f);
  // Ten frames leave the panel in mid slide, where both choices must be dropped without even a
  // click.
  steps(10);
  panel_->restartCallback(nullptr);
  panel_->onQuit();
  EXPECT_EQ(timesPlayed("button.wav"), 0);
  steps(kSlideFrames);
  EXPECT_FLOAT_EQ(panel_->getPositionY(), 0.0f);
  EXPECT_TRUE(panel_->acceptsChoice());
  EXPECT_EQ(touchesBeneath_, 0);
  // A tap in the corner, off the buttons, must be swallowed by the panel and choose nothing.
  tap({40.0f, 40.0f});
  EXPECT_EQ(touchesBeneath_, 0);
  EXPECT_EQ(panelOnScene(), panel_);
}

TEST_F(GameoverLayerTest, TheKeysStartOnNextAfterAWinAndOnRestartAfterALoss) {
  struct Case {
    const char* name;
    int progress;
    unsigned earned;
    bool onNext;
  };
  for (const Case c : {Case{"won", 0, 800, true}, Case{"lost", 0, 100, false},
                       Case{"lost with the next level open", 3, 100, false}}) {
    endLevel(0, c.progress, c.earned);
    // Declared before the navigator and so destroyed after it: the panel outlives the navigator
    // even though it leaves the scene inside the loop.
    const ov::RefPtr<GameoverLayer> held(panel_);
    ov::MenuNavigator navigator(*ov::Director::getInstance()->getEventDispatcher(), -10);
    steps(kSlideFrames);
    // The start is read only once the panel is in place and takes choices.
    navigator.update();
    const ov::Node* start = navigator.highlighted();
    ASSERT_NE(start, nullptr) << c.name;
    EXPECT_EQ(start == panel_->getNextButton(), c.onNext) << c.name;
    // Restart stands first in the row, left of the menu and next buttons.
    if (!c.onNext) {
      EXPECT_LT(onWindow(start).x, onWindow(panel_->getNextButton()).x - 200.0f);
    }
    panel_->removeFromParent();
  }
}

TEST_F(GameoverLayerTest, TheClawKeysChooseNothingInThePanelsFirstSecondAndAHalf) {
  struct Case {
    const char* name;
    int mode;
    ov::KeyCode key;
    int device;
    bool clawKey;
    bool activates;  // as Enter does, once the claw keys are heard
  };
  // Whether a key is the claw's depends on mode and device: Enter on the keyboard is not in mode 0
  // but is the right player's in mode 1, while a controller's Enter is in mode 0.
  const Case cases[] = {
      {"Space", 0, ov::KeyCode::Space, kKeyboard, true, true},
      {"Down", 0, ov::KeyCode::Down, kKeyboard, true, false},
      {"a controller's A", 0, ov::KeyCode::Enter, 1, true, true},
      {"Enter of one player", 0, ov::KeyCode::Enter, kKeyboard, false, true},
      {"S of the left player", 1, ov::KeyCode::S, kKeyboard, true, false},
      {"Enter of the right player", 1, ov::KeyCode::Enter, kKeyboard, true, true},
  };
  for (const Case& c : cases) {
    data()->chooseMode(c.mode);
    endLevel(0, 3, 100);  // lost, with the next level open
    const ov::RefPtr<GameoverLayer> held(panel_);
    ov::MenuNavigator navigator(*dispatcher(), -10);
    // At 1.4 s the panel has long been in place and takes choices, so only the hold on the claw
    // keys, which ends at 1.5 s, can stop a key.
    seconds(1.4f);
    navigator.update();
    ASSERT_TRUE(panel_->acceptsChoice()) << c.name;
    EXPECT_EQ(panel_->refusesKey(c.key, c.device), c.clawKey) << c.name;
    pressAndRelease(c.key, c.device);
    // A key leaves the panel waiting if it is held back or chooses nothing. Space is held back, so
    // the choice stays open; one player's Enter is not and does choose, so the panel accepts no
    // more.
    EXPECT_EQ(panel_->acceptsChoice(), c.clawKey || !c.activates) << c.name;
    // This brings the time to 1.6 s, past the hold, so no key may be refused any longer.
    seconds(0.2f);
    EXPECT_FALSE(panel_->refusesKey(c.key, c.device)) << c.name;
    // Down and S choose nothing even when heard, and one player's Enter has already chosen, so
    // only the held keys that activate are pressed again.
    if (c.clawKey && c.activates) {
      pressAndRelease(c.key, c.device);
      EXPECT_FALSE(panel_->acceptsChoice()) << c.name << " chooses after 1.5 s";
      // After a loss the keys start on restart, even with the next level open.
      EXPECT_EQ(panel_->getSelectedAction(), OVER_RESTART) << c.name;
    }
    panel_->removeFromParent();
  }
}

TEST_F(GameoverLayerTest, ADisabledNextButtonTakesNoTap) {
  endLevel(0, 0, 100);
  steps(kSlideFrames);
  // The tap lands on the button's own position, so only its being disabled can explain the silence
  // and the panel staying.
  tap(onWindow(panel_->getNextButton()));
  steps(kSlideFrames);
  EXPECT_EQ(panelOnScene(), panel_);
  EXPECT_EQ(timesPlayed("button.wav"), 0);
}

TEST_F(GameoverLayerTest, NextOpensTheStoreFromTheGameOnceThePanelHasGone) {
  int storesOpened = 0;
  SceneRouter::install(
      {.makeScene = {}, .makeStore = [&](FROM_WHERE_RNTER_STORE from) -> ov::Scene* {
         EXPECT_EQ(from, ENTER_STORE_FROM_GAME);
         ++storesOpened;
         return ov::Scene::create();
       }});
  endLevel(0, 0, 900);
  steps(kSlideFrames);
  tap(onWindow(panel_->getNextButton()));
  EXPECT_EQ(timesPlayed("button.wav"), 1);
  // The choice is taken at the tap, but the store is made only once the panel has slid out, so
  // nothing is built yet.
  EXPECT_EQ(storesOpened, 0);
  steps(kSlideFrames);
  EXPECT_EQ(storesOpened, 1);
  EXPECT_EQ(panelOnScene(), nullptr);
}

TEST_F(GameoverLayerTest, RestartPlaysTheSameLevelAgain) {
  endLevel(0, 0, 900);
  steps(kSlideFrames);
  panel_->restartCallback(nullptr);
  // Had this second choice counted, no game scene would be left to find below.
  panel_->backToMenuCallback(nullptr);  // a second choice is ignored
  steps(kSlideFrames);
  EXPECT_EQ(panelOnScene(), nullptr);
  // Peeking does not create a scene, so this shows that the restart itself made or kept one.
  EXPECT_NE(GameScene::peekInstance(), nullptr);
  EXPECT_EQ(data()->roundMoney.getValue(), 0u);
  EXPECT_EQ(data()->currentLevel.getValue(), 0u);
}

TEST_F(GameoverLayerTest, TheBackKeyPathGoesHome) {
  endLevel(0, 0, 900);
  steps(kSlideFrames);
  // Goes the way of the back key, with no button tapped; once the panel has left, the game scene
  // must be gone too.
  panel_->onQuit();
  steps(kSlideFrames);
  EXPECT_EQ(panelOnScene(), nullptr);
  EXPECT_EQ(GameScene::peekInstance(), nullptr);
}

}  // namespace

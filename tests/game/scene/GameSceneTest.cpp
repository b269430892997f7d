// The level controller: which layers pause and resume when, the start of the level timer, the
// fog draw between levels, the emptied-field end, the ways out, and the sheets by mode, map and
// vehicle.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/LabelAtlas.h"
#include "game/bars/GameBottomLayer.h"
#include "game/bars/GameTopLayer.h"
#include "game/bars/PropButton.h"
#include "game/fog/GameFogLayer.h"
#include "game/items/Animal.h"
#include "game/items/ValuableThing.h"
#include "game/panels/PKModeGamePanel.h"
#include "game/panels/TargetPanel.h"
#include "game/panels/WQGameStartPanel.h"
#include "game/scene/GameSceneFixture.h"

namespace {

using scenetest::GameSceneFixture;

// A seed whose first draw folds to k (0 to 22) the way the fog draw reads it.
std::uint32_t seedFoldingTo(int k) {
  // Tries seeds from 1 upwards until the first draw fits. The factor is about 1/2^31, so the draw
  // becomes a percentage, and 26 percent, for example, folds to 26 % 23 = 3. A k above 22 would
  // never be found and the loop would not end. The generator is left one draw past the returned
  // seed, so the caller has to seed it again.
  for (std::uint32_t seed = 1;; ++seed) {
    GameRandom::seed(seed);
    const int percent =
        static_cast<int>(static_cast<float>(GameRandom::rand()) * 4.656613e-10 * 100.0);
    if (percent % 23 == k) return seed;
  }
}

// Goes on to `level` of the map through nextLevel(), with the fog draw folding to k.
void stepIntoLevel(GameScene* scene, int level, int k) {
  // nextLevel() moves on by one, so the level before the wanted one is chosen first.
  GameData::getInstance()->chooseLevel(level - 1);
  // Seeding comes last before nextLevel(), because the fog draw has to be the first number taken
  // from this seed.
  GameRandom::seed(seedFoldingTo(k));
  scene->nextLevel();
}

// Marks every item of the field as gone; the field's next frame drops them.
void clearField() {
  // The items are only flagged, so neither list changes while it is being walked.
  for (const ov::RefPtr<Animal>& animal : GameScene::getInstance()->getMainLayer()->getAnimals())
    animal->removed = true;
  for (const ov::RefPtr<ValuableThing>& valuable :
       GameScene::getInstance()->getMainLayer()->getValuables())
    valuable->removed = true;
}

// Counts the notifications it gets. A test sets calls back to zero just before the step it
// measures, so that earlier changes to the data do not count.
class CountingListener : public WQDataChangeListener {
 public:
  void datachangeHandler() override { ++calls; }
  int calls = 0;
};

TEST_F(GameSceneFixture, BuildsItsLayersInTheirOrder) {
  GameScene* scene = enterLevel(0, 0, 0);
  ASSERT_NE(scene->getMainLayer(), nullptr);
  ASSERT_NE(scene->getTopLayer(), nullptr);
  ASSERT_NE(scene->getBottomLayer(), nullptr);
  // Entering a level directly leaves it without fog; in these tests a fog layer appears only after
  // nextLevel().
  EXPECT_EQ(scene->getFogLayer(), nullptr);
  EXPECT_EQ(scene->getMainLayer()->getLocalZOrder(), 1);
  EXPECT_EQ(scene->getTopLayer()->getLocalZOrder(), 0);
  EXPECT_EQ(scene->getBottomLayer()->getLocalZOrder(), 2);
  // The top bar drops from a tenth of the window above and springs into place within 3 s.
  EXPECT_GT(scene->getTopLayer()->getPositionY(), 0.0f);
  seconds(3.1f);
  EXPECT_FLOAT_EQ(scene->getTopLayer()->getPositionY(), 0.0f);
}

// Each mode is looked at just before and just after its show ends: at about 2.9 s and 3.05 s for
// modes 0 and 1, and at about 2.61 s and 2.76 s for mode 2.
TEST_F(GameSceneFixture, StartPanelStartsTheTimerWhenItsShowEnds) {
  struct Case {
    int gameMode;
    float showSeconds;
  };
  for (const Case c : {Case{0, 3.0f}, Case{1, 3.0f}, Case{2, 2.71f}}) {
    GameScene* scene = enterLevel(c.gameMode, 0, 0);
    seconds(c.showSeconds - 0.1f);
    EXPECT_FALSE(scene->checkIsGameStart()) << "mode " << c.gameMode;
    EXPECT_FALSE(field()->isLogicRunning());
    seconds(0.15f);
    EXPECT_TRUE(scene->checkIsGameStart()) << "mode " << c.gameMode;
    EXPECT_TRUE(field()->isLogicRunning());
    EXPECT_FALSE(field()->getStartPanel()->isVisible());
    // Drops this mode's scene so that the next enterLevel() starts with a new one.
    GameScene::releaseInstance();
  }
}

TEST_F(GameSceneFixture, TheTargetBoardShowsTheTargetAndPlaysAgainOnRestart) {
  GameScene* scene = enterLevel(0, 0, 0);
  const auto* board = dynamic_cast<const TargetPanel*>(field()->getStartPanel());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->getTargetLabel()->getString(), "741");
  EXPECT_TRUE(board->isVisible());
  seconds(1.0f);
  // Dropped by 400 of the 768 design rows below the top edge.
  EXPECT_NEAR(board->getPositionY(), 640.0f - 0.5208333f * 640.0f, 0.5f);
  // Together with the second above this makes 3.1 s, just past the 3 s show.
  seconds(2.1f);
  EXPECT_FALSE(board->isVisible());

  scene->gameOver();
  scene->restartGame();
  // No frame has run since restartGame(), so the board is back at the top edge, 640, at once. A
  // second later it hangs at 640 - 333.3 = 306.7 again.
  EXPECT_TRUE(board->isVisible());
  EXPECT_EQ(board->getPosition(), ov::Vec2(568.0f, 640.0f)) << "from its first place again";
  seconds(1.0f);
  EXPECT_NEAR(board->getPositionY(), 640.0f - 0.5208333f * 640.0f, 0.5f);
}

TEST_F(GameSceneFixture, TheStartPanelTakesTheTapsMeantForTheLevel) {
  GameScene* scene = enterLevel(0, 0, 0);
  GameData* data = GameData::getInstance();
  PropButton* clock = scene->getBottomLayer()->getPropButton(PROP_CLOCK);
  ASSERT_NE(clock, nullptr);
  // The button's own origin in world points; both taps go to this same place, so only the state of
  // the level differs between them.
  const ov::Vec2 clockAt = clock->convertToWorldSpace(ov::Vec2());
  const unsigned stock = data->propCount[PROP_CLOCK];
  seconds(1.0f);  // the board hangs in view
  tap(clockAt);
  EXPECT_EQ(data->propCount[PROP_CLOCK].getValue(), stock) << "no prop is spent under the board";
  seconds(scenetest::kTargetPanelSeconds);
  ASSERT_TRUE(scene->checkIsGameStart());

  // Once the level runs the clock is spent and its seconds reach the running timer.
  const ov::ProgressTimer* timer = scene->getTopLayer()->getLevelTimer();
  // Lets the timer run down a little, so that the added seconds have room to raise its percentage.
  seconds(1.0f);
  const float before = timer->getPercentage();
  tap(clockAt);
  EXPECT_EQ(data->propCount[PROP_CLOCK].getValue(), stock - 1);
  // The gain is read after one frame of the running level, and has to outweigh what that frame
  // takes off.
  steps(1);
  EXPECT_GT(timer->getPercentage(), before);
}

TEST_F(GameSceneFixture, TheContestFieldShowsThePkBanner) {
  enterLevel(2, 0, 0);
  EXPECT_NE(dynamic_cast<const PKModeGamePanel*>(field()->getStartPanel()), nullptr);
}

// Pauses are not counted: after two gamePause() calls a single gameResume() sets all three layers
// going again.
TEST_F(GameSceneFixture, PauseAndResumeActOnceAndOnlyFromTheRightState) {
  GameScene* scene = playLevel(0, 0, 0);
  scene->gameResume();
  EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
  EXPECT_FALSE(scene->getMainLayer()->isPaused());

  scene->gamePause();
  scene->gamePause();
  EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
  EXPECT_TRUE(scene->getMainLayer()->isPaused());
  EXPECT_TRUE(scene->getTopLayer()->isPaused());
  EXPECT_TRUE(scene->getBottomLayer()->isPaused());

  scene->gameResume();
  EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
  EXPECT_FALSE(scene->getMainLayer()->isPaused());
  EXPECT_FALSE(scene->getTopLayer()->isPaused());
  EXPECT_FALSE(scene->getBottomLayer()->isPaused());
}

// gameOver() does not depend on the level running. Called on a paused level it still shows the
// panel, and after a resume it shows it again and pauses the field itself.
TEST_F(GameSceneFixture, GameOverShowsTheLevelEndPanelAlsoWhenPaused) {
  GameScene* scene = playLevel(0, 0, 0);
  scene->gamePause();
  scene->gameOver();
  EXPECT_EQ(levelEndShown_, 1);
  EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
  scene->gameResume();
  scene->gameOver();
  EXPECT_EQ(levelEndShown_, 2);
  EXPECT_TRUE(scene->getMainLayer()->isPaused());
}

TEST_F(GameSceneFixture, StartGameTickOnARunningLevelOnlyRestartsTheTimer) {
  GameScene* scene = playLevel(0, 0, 0);
  scene->startGameTick();
  EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
  EXPECT_TRUE(scene->checkIsGameStart());
}

TEST_F(GameSceneFixture, FogIsDrawnPerMapFromTheSeventhLevelOn) {
  struct Case {
    int map, level, k;
    bool fog;
  };
  // Levels count from 0, so 6 is the seventh. The pairs sit on each side of a map's limit: the
  // highest k with fog is 3 on map 2, 6 on map 0 and 10 on map 3. Level 5 stays clear even with k
  // 0.
  const std::vector<Case> cases = {
      {2, 6, 3, true},  {2, 6, 4, false}, {2, 5, 0, false},  {0, 6, 6, true},
      {0, 6, 7, false}, {3, 9, 10, true}, {3, 9, 11, false}, {1, 22, 0, true},
  };
  for (const Case& c : cases) {
    // Play starts on level 0 because the fog is drawn on the way through nextLevel().
    GameScene* scene = playLevel(0, c.map, 0);
    stepIntoLevel(scene, c.level, c.k);
    EXPECT_EQ(scene->getFogLayer() != nullptr, c.fog)
        << "map " << c.map << " level " << c.level << " k " << c.k;
    EXPECT_EQ(GameData::getInstance()->fogActive, c.fog);
    if (c.fog) {
      EXPECT_EQ(scene->getFogLayer()->getParent(), scene);
    }
    GameScene::releaseInstance();
  }
}

TEST_F(GameSceneFixture, NextLevelAlwaysReplacesTheFog) {
  GameScene* scene = playLevel(0, 3, 0);
  stepIntoLevel(scene, 7, 0);
  // Holding a reference keeps the old fog alive after the scene lets go of it. Its parent can
  // still be asked for, and the new layer cannot turn up at the same address.
  const ov::RefPtr<GameFogLayer> first = scene->getFogLayer();
  ASSERT_TRUE(first);
  stepIntoLevel(scene, 8, 0);
  ASSERT_NE(scene->getFogLayer(), nullptr);
  EXPECT_NE(scene->getFogLayer(), first.get());
  EXPECT_EQ(first->getParent(), nullptr);
  // 22 is above map 3's limit of 10, so the old fog goes and none takes its place.
  stepIntoLevel(scene, 9, 22);
  EXPECT_EQ(scene->getFogLayer(), nullptr);
}

TEST_F(GameSceneFixture, RestartKeepsTheFogButNoLongerPausesIt) {
  GameScene* scene = playLevel(0, 3, 0);
  stepIntoLevel(scene, 7, 0);
  GameFogLayer* fog = scene->getFogLayer();
  ASSERT_NE(fog, nullptr);
  // nextLevel() plays the start panel again, so the level has to be running before gameOver() can
  // show that it pauses the fog.
  seconds(scenetest::kTargetPanelSeconds + 0.1f);
  scene->gameOver();
  EXPECT_TRUE(fog->isFogPaused());

  scene->restartGame();
  // The layer is the same object after a restart; only the fogActive flag is cleared, and
  // gamePause() goes by that flag.
  EXPECT_EQ(scene->getFogLayer(), fog);
  EXPECT_FALSE(GameData::getInstance()->fogActive);
  EXPECT_FALSE(scene->checkIsGameStart());
  EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
  seconds(scenetest::kTargetPanelSeconds + 0.1f);
  EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
  EXPECT_FALSE(fog->isFogPaused()) << "the start of the level resumes the fog";

  scene->gamePause();
  EXPECT_FALSE(fog->isFogPaused()) << "the reset cleared fogActive";
  scene->gameResume();
  EXPECT_FALSE(fog->isFogPaused());
}

TEST_F(GameSceneFixture, AnEmptiedFieldEndsTheLevelOnlyOnceAHookIsBack) {
  GameScene* scene = playLevel(0, 0, 0);
  clearField();
  // With the check switched off, the field notices that it is empty but the level goes on.
  // Switching it on ends the level within the next 0.05 s.
  scene->doNotCheckGoodsInGameScene();
  seconds(0.1f);
  EXPECT_TRUE(field()->isNoGoods());
  EXPECT_EQ(levelEndShown_, 0);

  scene->gotoCheckGoodsInGameScene();
  EXPECT_TRUE(scene->isCheckingGoods());
  seconds(0.05f);
  EXPECT_EQ(levelEndShown_, 1);
  EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
}

TEST_F(GameSceneFixture, LeavingForTheMenuNotifiesAndForLevelSelectionDoesNot) {
  CountingListener listener;
  GameData* data = GameData::getInstance();
  enterLevel(0, 0, 0);
  data->addAListener(&listener);
  listener.calls = 0;
  GameScene::getInstance()->backToLevelScene();
  // peekInstance() shows that leaving has released the scene.
  EXPECT_EQ(GameScene::peekInstance(), nullptr);
  EXPECT_EQ(listener.calls, 0);

  enterLevel(0, 0, 0);
  // The listener is still registered while the second level is entered, so the count starts afresh
  // here.
  listener.calls = 0;
  GameScene::getInstance()->backToMenuScene();
  EXPECT_EQ(GameScene::peekInstance(), nullptr);
  EXPECT_EQ(listener.calls, 1);
  // The listener lives on the stack and has to be taken off the list before the test returns.
  data->removeAListener(&listener);
}

TEST_F(GameSceneFixture, LoadsAndReleasesTheSheetsOfItsModeMapAndVehicle) {
  // Mode 2, map 2 and vehicle 3 differ from the defaults, so the numbers in the sheet names show
  // which choice loaded which sheet.
  enterLevel(2, 2, 0, 3);
  ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
  ov::TextureCache* textures = ov::TextureCache::getInstance();
  for (const char* sheet : {"comm_goods.plist", "hero.plist", "game_scene_comm.plist",
                            "game_scene_pk.plist", "map_goods_2.plist", "car_3.plist"})
    EXPECT_TRUE(frames->isSpriteFramesFileLoaded(sheet)) << sheet;
  EXPECT_FALSE(frames->isSpriteFramesFileLoaded("game_scene_not_pk.plist"));
  EXPECT_NE(textures->getTextureForKey("map_bg_2.png"), nullptr);
  EXPECT_NE(textures->getTextureForKey("rope_3.png"), nullptr);

  GameScene::releaseInstance();
  // The director still has the level as its running scene, so another scene has to take over and a
  // frame has to pass before the sheets are checked.
  runEmptyScene();
  steps(1);
  for (const char* sheet : {"comm_goods.plist", "hero.plist", "game_scene_comm.plist",
                            "game_scene_pk.plist", "map_goods_2.plist", "car_3.plist"})
    EXPECT_FALSE(frames->isSpriteFramesFileLoaded(sheet)) << sheet;
  // Frames and textures sit in separate caches, so the pictures are checked on their own,
  // including the backdrop and the rope.
  for (const char* picture : {"comm_goods.png", "game_scene_pk.png", "map_goods_2.png",
                              "map_bg_2.png", "car_3.png", "rope_3.png"})
    EXPECT_EQ(textures->getTextureForKey(picture), nullptr) << picture;
}

}  // namespace

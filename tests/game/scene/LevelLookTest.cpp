// A level of each map drawn for real, to look at: the claw flying out and a catch on its way
// in, written as PNG files into the build folder (level_map<M>_out.png, level_map<M>_in.png).
#include <gtest/gtest.h>

#include <string>

#include "game/GameMainLayer.h"
#include "game/bars/OffscreenLevelFixture.h"
#include "game/hook/Hook.h"
#include "game/hook/HookState.h"
#include "game/player/Player.h"
#include "game/sim/FieldObserver.h"
#include "game/sim/PlayerModel.h"

namespace {

class LevelLookTest : public barstest::OffscreenLevelFixture {
 protected:
  GameScene* enterGame(int map, int level, int gameMode = 0, int vehicle = 0) {
    GameData* data = GameData::getInstance();
    data->chooseMode(gameMode);
    data->equiptWeaponByIndex(vehicle);
    data->chooseMap(map);
    data->chooseLevel(level);
    data->endTeaching();
    GameScene* scene = GameScene::getInstance();
    ov::Director::getInstance()->runWithScene(scene);
    steps(1);
    return scene;
  }
};

TEST_F(LevelLookTest, ALevelOfEachMapWithTheClawOutAndACatchComingIn) {
  // A reference layout of each map.
  const int levels[4][2] = {{0, 3}, {1, 6}, {2, 10}, {3, 22}};
  for (const auto& [map, level] : levels) {
    GameScene* scene = enterGame(map, level);
    PlayerModel bot(kSkills[2], 1);
    FieldObserver observer;
    const std::string stem = "level_map" + std::to_string(map);
    bool shotOut = false, shotIn = false;
    float longest = 0.0f;
    for (int step = 0; step < 60 * 40 && !shotIn; ++step) {
      const FieldView view = observer.look(*scene);
      for (const ov::Vec2& at : bot.decide(view, 0, ovtest::kFrame)) tap(at);
      steps(1);
      const Hook& hook = *scene->getMainLayer()->getPlayers().front()->getHooks().front();
      if (hook.getHookState() == HOOK_DROP && hook.getLength() > 160.0f && !shotOut) {
        EXPECT_TRUE(frame(stem + "_out.png") != nullptr) << stem;
        shotOut = true;
      }
      if (hook.getHookState() == HOOK_PULL && hook.isHoldItem()) {
        longest = std::max(longest, hook.getLength());
        if (hook.getLength() < 0.6f * longest && hook.getLength() > 90.0f) {
          EXPECT_TRUE(frame(stem + "_in.png") != nullptr) << stem;
          shotIn = true;
        }
      }
    }
    EXPECT_TRUE(shotOut) << stem;
    EXPECT_TRUE(shotIn) << stem;
    GameScene::releaseInstance();
    runEmptyScene();
  }
}

TEST_F(LevelLookTest, EachVehicleWithItsMinerAndHooks) {
  // vehicle_<V>.png: the level's own sheets bring every vehicle's parts, rope and claws.
  for (int vehicle = 1; vehicle < 6; ++vehicle) {
    enterGame(vehicle % 4, 0, vehicle % 2, vehicle);
    seconds(3.5f);
    EXPECT_TRUE(frame("vehicle_" + std::to_string(vehicle) + ".png") != nullptr);
    GameScene::releaseInstance();
    runEmptyScene();
  }
}

TEST_F(LevelLookTest, AFogLevelWithTheFogBetweenTheFieldAndTheButtons) {
  // scene_fog_level.png: the fog drifts over the items and the miner, under the prop buttons.
  GameScene* scene = enterGame(3, 5);
  seconds(3.1f);
  for (std::uint32_t seed = 1; scene->getFogLayer() == nullptr && seed < 100; ++seed) {
    GameData::getInstance()->chooseLevel(5);
    GameRandom::seed(seed);
    scene->nextLevel();
  }
  ASSERT_NE(scene->getFogLayer(), nullptr);
  seconds(4.0f);
  EXPECT_TRUE(frame("scene_fog_level.png") != nullptr);
}

TEST_F(LevelLookTest, TheStartPanelsInTheMiddleOfTheirShow) {
  // start_target.png: the board hangs in view; start_pk.png: the banner has popped.
  enterGame(0, 0, 0);
  seconds(1.5f);
  EXPECT_TRUE(frame("start_target.png") != nullptr);
  GameScene::releaseInstance();
  runEmptyScene();
  enterGame(0, 0, 2);
  seconds(1.5f);
  EXPECT_TRUE(frame("start_pk.png") != nullptr);
}

}  // namespace

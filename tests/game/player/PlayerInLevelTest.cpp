// Players in a real level: a hook aimed at a valuable of the layout catches it through the play
// field, reels it in and pays it; and every mode and vehicle drawn for real with the claws out,
// with nothing missing, written as PNGs into the build folder ("player_shots/") for a look by eye.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <ostream>
#include <string>

#include "engine/LogCapture.h"
#include "game/hook/Hook.h"
#include "game/items/ItemKind.h"
#include "game/items/ValuableThing.h"
#include "game/player/Hero.h"
#include "game/player/Player.h"
#include "game/scene/GameSceneFixture.h"
#include "support/OffscreenDevice.h"

namespace {

class PlayerInLevelTest : public scenetest::GameSceneFixture {
 protected:
  static Player* player(std::size_t i) { return field()->getPlayers()[i].get(); }

  // The swing angle at which the hook's claw flies straight at the point.
  static float angleTowards(const Hook* hook, ov::Vec2 target) {
    const ov::Vec2 origin = hook->convertToWorldSpace(ov::Vec2(0.0f, 0.0f));
    const double radians = std::atan2(-(target.x - origin.x), -(target.y - origin.y));
    return static_cast<float>(radians * 180.0 / std::numbers::pi);
  }

  // Steps until the hook swings at the angle (within one frame's turn); false if it never does.
  static bool waitForAngle(const Hook* hook, float angle) {
    for (int frame = 0; frame < 400; ++frame) {
      if (std::abs(hook->getAngle() - angle) <= 1.0f) return true;
      steps(1);
    }
    return false;
  }
};

TEST_F(PlayerInLevelTest, AHookAimedAtAValuableCatchesItThroughTheFieldAndPaysItsValue) {
  playLevel(0, 0, 0);
  Player* miner = player(0);
  Hook* hook = miner->getHooks()[0].get();
  ValuableThing* target = nullptr;
  for (const ov::RefPtr<ValuableThing>& valuable : field()->getValuables()) {
    if (valuable->index == 24) target = valuable.get();  // value 200, weight 40, clear of others
  }
  ASSERT_NE(target, nullptr);
  ov::RefPtr<ValuableThing> keep(target);
  ASSERT_TRUE(waitForAngle(hook, angleTowards(hook, target->getPosition())));
  tap(ov::Vec2(568.0f, 200.0f));
  EXPECT_EQ(hook->getHookState(), HOOK_DROP);
  EXPECT_EQ(miner->getHero()->getHeroState(), HERO_NORMAL);
  for (int frame = 0; frame < 600 && hook->getCatchedItem() == nullptr; ++frame) steps(1);
  ASSERT_EQ(hook->getCatchedItem(), target);
  EXPECT_FALSE(target->onMap);
  EXPECT_EQ(GameData::getInstance()->heldItemCount, 1);
  for (int frame = 0; frame < 900 && hook->getHookState() != HOOK_SWING; ++frame) steps(1);
  EXPECT_EQ(hook->getHookState(), HOOK_SWING);
  EXPECT_EQ(GameData::getInstance()->roundMoney, 200u);
  EXPECT_EQ(GameData::getInstance()->heldItemCount, 0);
  EXPECT_EQ(miner->getHero()->getHeroState(), HERO_LAUGH);
  steps(1);
  for (const ov::RefPtr<ValuableThing>& valuable : field()->getValuables()) {
    EXPECT_NE(valuable.get(), target) << "the paid valuable has left the field";
  }
}

struct ShotCase {
  const char* name;
  int gameMode;
  int map;
  int level;
  int vehicle;
};

void PrintTo(const ShotCase& c, std::ostream* out) {
  *out << c.name;
}

class PlayerShotTest : public PlayerInLevelTest, public ::testing::WithParamInterface<ShotCase> {
 protected:
  void SetUp() override {
    PlayerInLevelTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(device_.open());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    PlayerInLevelTest::TearDown();
    device_.close();
  }

  // Draws the running scene into player_shots/<name>.png.
  void shoot(const std::string& name) {
    EXPECT_TRUE(device_.screenshot(folder_ + name + ".png", [] { steps(1); })) << name;
  }

  const std::string folder_ = std::string(OREVAULT_TEST_BINARY_DIR) + "/player_shots/";

 private:
  ovtest::OffscreenDevice device_;
};

TEST_P(PlayerShotTest, DrawsTheMinersOnTheirVehiclesWithTheClawsOutAndNothingMissing) {
  const ShotCase c = GetParam();
  ovtest::LogCapture log;
  playLevel(c.gameMode, c.map, c.level, c.vehicle);
  shoot(std::string(c.name) + "_swing");
  // Every hook out: one tap per hook in each player's half.
  for (const ov::RefPtr<Player>& miner : field()->getPlayers()) {
    const ov::Rect& half = miner->getTouchRect();
    for (std::size_t i = 0; i < miner->getHooks().size(); ++i) {
      tap(ov::Vec2(half.midX(), half.midY()));
      steps(20);
    }
  }
  steps(25);
  shoot(std::string(c.name) + "_out");
  steps(90);
  shoot(std::string(c.name) + "_back");
  for (const std::string& line : log.lines()) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(ModesAndVehicles, PlayerShotTest,
                         ::testing::Values(ShotCase{"single_vehicle0", 0, 0, 0, 0},
                                           ShotCase{"single_vehicle1", 0, 0, 3, 1},
                                           ShotCase{"single_vehicle2", 0, 1, 6, 2},
                                           ShotCase{"coop_vehicle3", 1, 2, 4, 3},
                                           ShotCase{"single_vehicle4", 0, 1, 6, 4},
                                           ShotCase{"contest_vehicle5", 2, 3, 5, 5}),
                         [](const ::testing::TestParamInfo<ShotCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

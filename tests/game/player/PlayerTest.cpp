// A player's make-up by vehicle (where vehicle, miner and hooks stand, how many hooks and what
// they can do), the taps it takes, its game-data listening and its pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "engine/render/Sprite.h"
#include "game/car/Car.h"
#include "game/hook/Hook.h"
#include "game/items/ItemKind.h"
#include "game/player/Hero.h"
#include "game/player/Player.h"
#include "game/player/PlayerTestWorld.h"
#include "game/player/PlayerVehicles.h"
#include "support/CaseNames.h"

namespace {

// Builds players for the different vehicles and checks their layout, their answer to taps, their
// listening to the shared game data and their pause. Expected positions are derived from the size
// of the vehicle's body picture, which bodySize reads independently of the player. Changes to the
// game data reach a player through dataChanged, and a player is on the listener list just while it
// is on the stage, which isRegistered looks up by pointer. Taps go straight to the player, whose
// return value says whether it took them.
class PlayerTest : public playertest::PlayerTestWorld {
 protected:
  static ov::Size bodySize(int vehicle) {
    return ov::Sprite::createWithSpriteFrameName(playerVehicle(vehicle).bodyFrame)
        ->getContentSize();
  }
  static bool isRegistered(Player* player) {
    const auto& listeners = data()->listeners;
    return std::any_of(listeners.begin(), listeners.end(),
                       [player](const auto& entry) { return entry.listener == player; });
  }
};

// Positions are fractions of the body picture's width and height, not pixels, so the table holds
// when a picture changes size.
struct LayoutCase {
  int vehicle;
  ov::Vec2 carAt, heroAt, hooksAt;
  std::size_t hooks;
  bool canRecall;
  bool breaksBaffle;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << "vehicle " << c.vehicle;
}

class PlayerLayoutTest : public PlayerTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PlayerLayoutTest, PlacesVehicleMinerAndHooksByTheBodySizeWithTheVehiclesAbilities) {
  const LayoutCase c = GetParam();
  Player* player = addPlayer(c.vehicle);
  const ov::Size body = bodySize(c.vehicle);
  // With an empty picture the expected positions would shrink to zero and prove nothing, so stop
  // here.
  ASSERT_GT(body.width, 0.0f);
  EXPECT_EQ(player->getVehicleType(), c.vehicle);
  EXPECT_EQ(player->getCar()->getCarIndex(), c.vehicle);
  EXPECT_NEAR(player->getCar()->getPositionX(), c.carAt.x * body.width, 1e-3);
  EXPECT_NEAR(player->getCar()->getPositionY(), c.carAt.y * body.height, 1e-3);
  EXPECT_NEAR(player->getHero()->getPositionX(), c.heroAt.x * body.width, 1e-3);
  EXPECT_NEAR(player->getHero()->getPositionY(), c.heroAt.y * body.height, 1e-3);
  ASSERT_EQ(player->getHooks().size(), c.hooks);
  for (const ov::RefPtr<Hook>& hook : player->getHooks()) {
    EXPECT_NEAR(hook->getPositionX(), c.hooksAt.x * body.width, 1e-3);
    EXPECT_NEAR(hook->getPositionY(), c.hooksAt.y * body.height, 1e-3);
    EXPECT_EQ(hook->getParent(), player);
    // Below the vehicle and the miner, so the hooks are drawn behind them.
    EXPECT_EQ(hook->getLocalZOrder(), -1);
    EXPECT_EQ(hook->getHookIndex(), c.vehicle);
    EXPECT_EQ(hook->getCanRecall(), c.canRecall);
    EXPECT_EQ(hook->getBreaksBaffle(), c.breaksBaffle);
  }
  // The vehicle is drawn over the miner: same z, added after him.
  const auto& children = player->getChildren();
  // Both searches run over the same child list, so comparing the two iterators compares the
  // drawing order.
  const auto heroAt = std::find(children.begin(), children.end(), player->getHero());
  const auto carAt = std::find(children.begin(), children.end(), player->getCar());
  EXPECT_LT(heroAt, carAt);
}

// Vehicle 1 alone can recall its hook, vehicles 3 to 5 break baffles, and vehicle 5 alone has two
// hooks, both at the same spot.
INSTANTIATE_TEST_SUITE_P(
    Vehicles, PlayerLayoutTest,
    ::testing::Values(LayoutCase{0, {0.0f, -0.5f}, {0.0f, 0.5f}, {-0.05f, -0.7f}, 1, false, false},
                      LayoutCase{1, {0.05f, -0.3f}, {0.05f, 0.45f}, {0.0f, -0.6f}, 1, true, false},
                      LayoutCase{2, {0.0f, -0.55f}, {0.1f, 0.6f}, {0.1f, -0.7f}, 1, false, false},
                      LayoutCase{3, {0.0f, -0.25f}, {0.1f, 0.65f}, {0.0f, -0.675f}, 1, false, true},
                      LayoutCase{4, {0.0f, -0.35f}, {0.05f, 0.45f}, {0.0f, -0.6f}, 1, false, true},
                      LayoutCase{5, {0.0f, -0.35f}, {0.1f, 0.6f}, {0.0f, -0.7f}, 2, false, true}),
    ovtest::CaseName());

TEST_F(PlayerTest, VehicleThreeAddsItsStrengthPerHookMadeAndTheStageEvensThemOut) {
  // Made but not yet on the stage, so neither player hears of the other's change to the shared
  // rate.
  Player* first = makePlayer(3, 340.8f);
  Player* second = makePlayer(3, 795.2f);
  // Each hook made for vehicle 3 raises the shared rate by 0.5 and keeps the rate of that moment:
  // 1.5 for the first, 2.0 for the second.
  EXPECT_FLOAT_EQ(first->getHooks()[0]->getPowerRate(), 1.5f);
  EXPECT_FLOAT_EQ(second->getHooks()[0]->getPowerRate(), 2.0f);
  EXPECT_FLOAT_EQ(data()->powerRate, 2.0f);
  // Entering the stage registers each player, which hands every hook the shared rate at once.
  scene->addChild(first);
  scene->addChild(second);
  EXPECT_FLOAT_EQ(first->getHooks()[0]->getPowerRate(), 2.0f);
  EXPECT_FLOAT_EQ(second->getHooks()[0]->getPowerRate(), 2.0f);
  data()->powerRate += 1.0f;  // the strength prop
  // Changing the number alone reaches no hook; this call makes the players pass the new rate on.
  data()->dataChanged();
  EXPECT_FLOAT_EQ(first->getHooks()[0]->getPowerRate(), 3.0f);
  EXPECT_FLOAT_EQ(second->getHooks()[0]->getPowerRate(), 3.0f);
}

TEST_F(PlayerTest, ARebuildReplacesMinerVehicleAndHooks) {
  Player* player = addPlayer(0);
  // The rebuild drops the player's hold on the hook, and this reference lets its parent be read
  // afterwards.
  ov::RefPtr<Hook> oldHook = player->getHooks()[0];
  Hero* oldHero = player->getHero();
  player->setPlayerIndex(5);
  EXPECT_EQ(oldHook->getParent(), nullptr);
  EXPECT_NE(player->getHero(), oldHero);
  EXPECT_EQ(player->getHooks().size(), 2u);
  std::size_t hooksOnPlayer = 0;
  for (ov::Node* child : player->getChildren()) hooksOnPlayer += dynamic_cast<Hook*>(child) ? 1 : 0;
  EXPECT_EQ(hooksOnPlayer, 2u);
  // Miner, vehicle and two hooks: a leftover from the old make-up would raise the count above
  // four.
  EXPECT_EQ(player->getChildrenCount(), 4u);
}

TEST_F(PlayerTest, ATapInsideSendsTheHookOutAndIsTakenEvenWhenEveryHookIsBusy) {
  Player* player = addPlayer(0);
  player->setTouchRect(0, 0, 568, 480);
  Hook* hook = player->getHooks()[0].get();
  EXPECT_FALSE(tap(player, 600.0f, 100.0f));
  EXPECT_FALSE(tap(player, 100.0f, 481.0f));
  EXPECT_EQ(hook->getHookState(), HOOK_SWING);
  // The far corner counts as inside, while one unit higher, at 481, the tap was refused.
  EXPECT_TRUE(tap(player, 568.0f, 480.0f)) << "the rectangle's edges belong to it";
  EXPECT_EQ(hook->getHookState(), HOOK_DROP);
  EXPECT_EQ(player->getHero()->getHeroState(), HERO_NORMAL);
  // Taken even though nothing can be done with it, so a caller offering the tap to several players
  // stops here.
  EXPECT_TRUE(tap(player, 10.0f, 10.0f));
  EXPECT_EQ(hook->getHookState(), HOOK_DROP) << "no recall without vehicle 1";
}

TEST_F(PlayerTest, VehicleOneRecallsAFlyingHookAndLetsAReturningLoadGo) {
  Player* player = addPlayer(1);
  Hook* hook = player->getHooks()[0].get();
  ASSERT_TRUE(tap(player, 300.0f, 300.0f));
  steps(10);
  // Forced by hand, so that the recall's change back to HERO_NORMAL can be seen.
  player->getHero()->setHeroState(HERO_STRENUOUS);
  ASSERT_TRUE(tap(player, 300.0f, 300.0f));
  EXPECT_EQ(hook->getHookState(), HOOK_PULL);
  EXPECT_EQ(player->getHero()->getHeroState(), HERO_NORMAL);

  ov::RefPtr<ItemCatch> gold = addItem(0.0f, 0.0f, ITEM_VALUABLE, 300, 200);
  // Hung on by hand while the hook is on its way back, which sets up the other use of a tap:
  // letting the load go. The hook goes on pulling without it.
  hook->holdItem(gold.get());
  ASSERT_TRUE(tap(player, 300.0f, 300.0f));
  EXPECT_FALSE(hook->isHoldItem());
  EXPECT_TRUE(gold->backToMap);
  EXPECT_EQ(hook->getHookState(), HOOK_PULL);
}

// A tap goes to the first hook that can use it, so while one flies the next tap sends the other.
TEST_F(PlayerTest, VehicleFiveSendsItsSecondHookWithASecondTap) {
  Player* player = addPlayer(5);
  Hook* first = player->getHooks()[0].get();
  Hook* second = player->getHooks()[1].get();
  ASSERT_TRUE(tap(player, 300.0f, 300.0f));
  EXPECT_EQ(first->getHookState(), HOOK_DROP);
  EXPECT_EQ(second->getHookState(), HOOK_SWING);
  ASSERT_TRUE(tap(player, 300.0f, 300.0f));
  EXPECT_EQ(second->getHookState(), HOOK_DROP);
  EXPECT_TRUE(tap(player, 300.0f, 300.0f)) << "taken, though neither hook can use it";
}

// The touch rectangles the play field hands its players on a 1136 x 640 window: the lower three
// quarters of the window, whole for one player and split down the middle for two.
struct TouchRect {
  int x, y, w, h;
};
// 480 is three quarters of 640, so a tap at y 481 already lies above the area.
constexpr TouchRect kSingleRect = {0, 0, 1136, 480};
// The halves share the edge at x 568, since a rectangle's edges belong to it.
constexpr TouchRect kPairRects[] = {{0, 0, 568, 480}, {568, 0, 568, 480}};

struct RouteCase {
  int players;
  float x;
  float y;
  int taker;  // which player takes the tap; -1 nobody
};

void PrintTo(const RouteCase& c, std::ostream* out) {
  *out << c.players << (c.players == 1 ? " player" : " players") << " tap at x " << c.x << " y "
       << c.y;
}

class PlayerRouteTest : public PlayerTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(PlayerRouteTest, TapsGoToThePlayerWhoseHalfTheyFallInAndNeverAboveTheMiners) {
  const RouteCase c = GetParam();
  std::vector<Player*> players;
  for (int i = 0; i < c.players; ++i) {
    const TouchRect rect = c.players == 1 ? kSingleRect : kPairRects[i];
    // The players stand at three and seven tenths of the 1136 width: 340.8 and 795.2.
    Player* player = addPlayer(0, i == 0 ? 340.8f : 795.2f);
    player->setTouchRect(rect.x, rect.y, rect.w, rect.h);
    players.push_back(player);
  }
  // Offered in order until one takes it, as the play field does.
  int taker = -1;
  // Stopping at the first taker settles the shared edge: a tap at x 568 lies in both halves and
  // goes to player 0.
  for (std::size_t i = 0; i < players.size() && taker < 0; ++i) {
    if (tap(players[i], c.x, c.y)) taker = static_cast<int>(i);
  }
  EXPECT_EQ(taker, c.taker);
  for (std::size_t i = 0; i < players.size(); ++i) {
    // Checks the other player too: the taker's hook drops and the rest go on swinging, which with
    // taker -1 means all of them.
    EXPECT_EQ(players[i]->getHooks()[0]->getHookState(),
              static_cast<int>(i) == c.taker ? HOOK_DROP : HOOK_SWING);
  }
}

// The taps at 567, 568 and 569 sit around the seam between the halves; those at y 481 and 500 are
// too high for anyone.
INSTANTIATE_TEST_SUITE_P(
    OneAndTwoPlayers, PlayerRouteTest,
    ::testing::Values(RouteCase{1, 1100.0f, 100.0f, 0}, RouteCase{1, 300.0f, 481.0f, -1},
                      RouteCase{2, 300.0f, 200.0f, 0}, RouteCase{2, 900.0f, 200.0f, 1},
                      RouteCase{2, 900.0f, 500.0f, -1}, RouteCase{2, 567.0f, 10.0f, 0},
                      RouteCase{2, 569.0f, 10.0f, 1}, RouteCase{2, 568.0f, 10.0f, 0}),
    ovtest::CaseName());

TEST_F(PlayerTest, ListensToTheGameDataOnlyWhileOnTheStage) {
  Player* player = addPlayer(0);
  EXPECT_TRUE(isRegistered(player));
  // Leaving the scene would otherwise release the player before it could be looked up and added
  // again.
  ov::RefPtr<Player> keep(player);
  // Taken off without cleanup, so the same player can go back on the stage and must register anew.
  player->removeFromParentAndCleanup(false);
  EXPECT_FALSE(isRegistered(player));
  scene->addChild(player);
  EXPECT_TRUE(isRegistered(player));
}

TEST_F(PlayerTest, ANewlyEquippedVehicleRebuildsTheVehicleAndResetsTheHooks) {
  Player* player = addPlayer(0);
  Hook* hook = player->getHooks()[0].get();
  // The hook is sent out first, so that its return to swinging at rest length shows a real reset.
  ASSERT_TRUE(tap(player, 300.0f, 300.0f));
  steps(10);
  data()->equiptWeaponByIndex(2);
  // The player learns of the new vehicle through this notification, not from equipping it.
  data()->dataChanged();
  EXPECT_EQ(player->getVehicleType(), 2);
  EXPECT_EQ(player->getCar()->getCarIndex(), CAR_TYPE_2);
  EXPECT_EQ(player->getHero()->getHeroState(), HERO_BLINK);
  EXPECT_EQ(hook->getHookState(), HOOK_SWING);
  EXPECT_FLOAT_EQ(hook->getLength(), hook->getRestLength());
  EXPECT_EQ(hook->getHookIndex(), 0) << "the pictures wait for the next lay-out";
}

TEST_F(PlayerTest, PausingStopsTheHooksAndTheMinerUntilResumed) {
  // Vehicle 5 has two hooks, and the checks look at the second, so pausing just the first would
  // fail.
  Player* player = addPlayer(5);
  steps(5);
  player->pause();
  const float angle = player->getHooks()[1]->getAngle();
  steps(10);
  EXPECT_FLOAT_EQ(player->getHooks()[1]->getAngle(), angle);
  EXPECT_TRUE(player->getHero()->getSprite()->isPaused());
  EXPECT_TRUE(player->getCar()->isPaused());
  EXPECT_TRUE(player->isPaused());
  player->resume();
  steps(1);
  // Five frames of swinging plus this one are still on the first way out, so the angle must have
  // grown.
  EXPECT_GT(player->getHooks()[1]->getAngle(), angle);
  EXPECT_FALSE(player->getHero()->getSprite()->isPaused());
}

}  // namespace

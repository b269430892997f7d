// What a claw touching an item of each kind does, and what a returning hook pays: the catch
// rules, the payments into the level money with their value rate and lucky-bag draw, the jewels
// recorded outside contests, and the bomb prop.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/LabelAtlas.h"
#include "game/car/Car.h"
#include "game/hook/Hook.h"
#include "game/items/Animal.h"
#include "game/items/ItemKind.h"
#include "game/items/LuckyBag.h"
#include "game/items/ValuableThing.h"
#include "game/player/Hero.h"
#include "game/player/MoneyAdd.h"
#include "game/player/PlayerTestWorld.h"
#include "lib/random/GameRandom.h"
#include "support/CaseNames.h"

namespace {

class PlayerCatchTest : public playertest::PlayerTestWorld {
 protected:
  Hook* firstHook(Player* player) { return player->getHooks().front().get(); }

  // Sends the player's first hook out with a tap and lets it fly one frame.
  void sendOut(Player* player) {
    // A failed ASSERT in a helper leaves just the helper; the calling test carries on.
    ASSERT_TRUE(tap(player, 568.0f, 300.0f));
    steps(1);
  }

  // Steps until the hook swings again; false when it never does.
  static bool reelIn(const Hook* hook) { return stepsUntil(hook, HOOK_SWING) > 0; }

  // Popups are direct children of the player and remove themselves after a while, so look soon
  // after the payment. Returns null when there is none.
  MoneyAdd* popupOf(Player* player) {
    for (ov::Node* child : player->getChildren()) {
      if (auto* popup = dynamic_cast<MoneyAdd*>(child)) return popup;
    }
    return nullptr;
  }
};

// One touch and its expected outcome one frame later. The weight matters for the miner's mood and
// the vehicle for what a baffle does.
struct TouchCase {
  const char* what;
  int vehicle;
  int kind;
  int weight;
  bool held;
  bool removed;
  int blasts;  // -1 none, 0 a picture only, 1 a destroying blast
  int hookState;
  HERO_STATE hero;
};

void PrintTo(const TouchCase& c, std::ostream* out) {
  *out << c.what;
}

class PlayerTouchRuleTest : public PlayerCatchTest,
                            public ::testing::WithParamInterface<TouchCase> {};

TEST_P(PlayerTouchRuleTest, ActsOnTheTouchedItemByItsKind) {
  const TouchCase c = GetParam();
  Player* player = addPlayer(c.vehicle);
  Hook* hook = firstHook(player);
  // Some rules remove the item, and this reference keeps it readable for the checks afterwards.
  ov::RefPtr<ItemCatch> item = itemUnderClaw(hook, c.kind, 40, c.weight);
  sendOut(player);

  // Compares two booleans, so the same line proves both a catch and the absence of one.
  EXPECT_EQ(hook->getCatchedItem() == item.get(), c.held) << c.what;
  EXPECT_EQ(item->removed, c.removed) << c.what;
  EXPECT_EQ(hook->getHookState(), c.hookState) << c.what;
  EXPECT_EQ(player->getHero()->getHeroState(), c.hero) << c.what;
  EXPECT_FALSE(field.checkGoods) << "a flying hook keeps the level from being judged empty";
  if (c.blasts < 0) {
    EXPECT_TRUE(field.blasts.empty()) << c.what;
  } else {
    // Fatal, since the lines below index the first blast.
    ASSERT_EQ(field.blasts.size(), 1u) << c.what;
    EXPECT_EQ(field.blasts[0].destroying, c.blasts == 1) << c.what;
    EXPECT_FLOAT_EQ(field.blasts[0].x, item->getPositionX()) << c.what;
    EXPECT_FLOAT_EQ(field.blasts[0].y, item->getPositionY()) << c.what;
  }
}

// The strain threshold lies above 100: weight 100 leaves the miner in HERO_NORMAL, 120 makes him
// strenuous. An explosive is removed with a destroying blast and turns the hook back empty, while
// a baffle blown up gives a picture only and the hook keeps dropping.
INSTANTIATE_TEST_SUITE_P(
    ByKind, PlayerTouchRuleTest,
    ::testing::Values(
        TouchCase{"valuable", 0, ITEM_VALUABLE, 40, true, false, -1, HOOK_PULL, HERO_NORMAL},
        TouchCase{"heavy valuable", 0, ITEM_VALUABLE, 120, true, false, -1, HOOK_PULL,
                  HERO_STRENUOUS},
        TouchCase{"weight exactly 100", 0, ITEM_STONE, 100, true, false, -1, HOOK_PULL,
                  HERO_NORMAL},
        TouchCase{"lucky bag", 0, ITEM_LUCKY_BAG, 40, true, false, -1, HOOK_PULL, HERO_NORMAL},
        TouchCase{"diamond", 0, ITEM_DIAMOND, 10, true, false, -1, HOOK_PULL, HERO_NORMAL},
        TouchCase{"explosive", 0, ITEM_EXPLOSIVE, 0, false, true, 1, HOOK_PULL, HERO_NORMAL},
        TouchCase{"baffle stops a plain hook", 0, ITEM_BAFFLE, 0, false, false, -1, HOOK_PULL,
                  HERO_NORMAL},
        TouchCase{"baffle blown up by vehicle 3", 3, ITEM_BAFFLE, 0, false, true, 0, HOOK_DROP,
                  HERO_NORMAL},
        TouchCase{"baffle blown up by vehicle 5", 5, ITEM_BAFFLE, 0, false, true, 0, HOOK_DROP,
                  HERO_NORMAL}),
    ovtest::CaseName());

// Uses vehicle 4, the baffle breaker that the table above leaves out.
TEST_F(PlayerCatchTest, ABaffleBlownUpLeavesTheFieldAndTheHookFliesOnPastIt) {
  Player* player = addPlayer(4);
  Hook* hook = firstHook(player);
  ov::RefPtr<ItemCatch> baffle = itemUnderClaw(hook, ITEM_BAFFLE, 0, 0);
  sendOut(player);
  EXPECT_FALSE(baffle->onMap);
  // The field is asked for a catch once per flying frame, so five more frames must add five tests;
  // a hook that had stopped at the baffle would add fewer.
  const int tests = field.catchTests;
  steps(5);
  EXPECT_EQ(hook->getHookState(), HOOK_DROP);
  EXPECT_EQ(field.catchTests, tests + 5);
  EXPECT_EQ(field.blasts.size(), 1u) << "a removed baffle is never touched again";
}

TEST_F(PlayerCatchTest, ABaffleStoppingTheHookShowsTheHintAndTheMinerSulksWhenItIsBack) {
  Player* player = addPlayer(0);
  Hook* hook = firstHook(player);
  itemUnderClaw(hook, ITEM_BAFFLE, 0, 0);
  sendOut(player);
  Hint* hint = Hint::getInstance();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->getText(), WQTextManager::getInstance()->getStringByName("baffle_suggest"));
  EXPECT_FALSE(hint->getText().empty());
  // The middle of the 1136 x 640 window.
  EXPECT_FLOAT_EQ(hint->getPositionX(), 568.0f);
  EXPECT_FLOAT_EQ(hint->getPositionY(), 320.0f);
  // The miner turns angry on the empty return, so the mood is read after the hook is home.
  ASSERT_TRUE(reelIn(hook));
  EXPECT_EQ(player->getHero()->getHeroState(), HERO_ANGRY);
  EXPECT_TRUE(field.checkGoods);
  EXPECT_EQ(data()->roundMoney, 0u);
}

TEST_F(PlayerCatchTest, VehicleFourTurnsACaughtStoneIntoTheMapsTreasure) {
  struct Case {
    int map, stone, treasure, value, weight;
  };
  // On map 0 stone 3 becomes item 101, worth 300 and weighing 200; on map 1 stone 6 becomes item
  // 114, worth 100 and weighing 60.
  for (const Case c : {Case{0, 3, 101, 300, 200}, Case{1, 6, 114, 100, 60}}) {
    data()->chooseMap(c.map);
    Player* player = addPlayer(4);
    Hook* hook = firstHook(player);
    ov::RefPtr<ValuableThing> stone(ValuableThing::create());
    stone->setIndex(c.stone);
    const ov::Vec2 claw = hook->getHookPoint();
    // Just below the claw, so that the first frame of flight already touches it. The claw's point
    // must be read before the hook is sent out.
    stone->setPosition(claw.x, claw.y - 5.0f);
    scene->addChild(stone.get());
    // Replaces the whole list, so the first pass's stone cannot be caught in the second.
    field.items = {stone};
    sendOut(player);
    EXPECT_EQ(stone->index, c.treasure);
    EXPECT_EQ(stone->kind, ITEM_VALUABLE);
    EXPECT_EQ(stone->value, c.value);
    // The load must weigh what the treasure weighs, so the exchange has to come before the hook
    // takes its weight. At 200 the miner strains, at 60 he does not.
    EXPECT_FLOAT_EQ(hook->getLoadWeight(), static_cast<float>(c.weight));
    EXPECT_EQ(player->getHero()->getHeroState(), c.weight > 100 ? HERO_STRENUOUS : HERO_NORMAL);
    player->removeFromParent();
  }
}

TEST_F(PlayerCatchTest, OtherVehiclesCarryAStoneAsItIs) {
  Player* player = addPlayer(3);
  Hook* hook = firstHook(player);
  // Index 3 is the stone that vehicle 4 exchanges on map 0; here it has to stay 3.
  ov::RefPtr<ItemCatch> stone = itemUnderClaw(hook, ITEM_STONE, 25, 250, 3);
  sendOut(player);
  EXPECT_EQ(stone->index, 3);
  EXPECT_EQ(hook->getCatchedItem(), stone.get());
  EXPECT_EQ(player->getHero()->getHeroState(), HERO_STRENUOUS);
}

struct BijouCase {
  int gameMode;
  bool recorded;
};

void PrintTo(const BijouCase& c, std::ostream* out) {
  constexpr const char* kModes[] = {"single", "coop", "contest"};
  *out << kModes[c.gameMode];
}

class PlayerBijouTest : public PlayerCatchTest, public ::testing::WithParamInterface<BijouCase> {};

// The jewel is held and reeled in like other loads in each mode; the mode decides just whether the
// collection count goes up.
TEST_P(PlayerBijouTest, AJewelIsCarriedForNothingAndRecordedOutsideContests) {
  const BijouCase c = GetParam();
  data()->chooseMode(c.gameMode);
  data()->chooseMap(1);
  Player* player = addPlayer(0);
  Hook* hook = firstHook(player);
  // Jewel 154 is counted in slot 3 of map 1, as 152 is in slot 1 of map 0 in the cart test: index
  // minus 151 both times.
  ov::RefPtr<ItemCatch> bijou = itemUnderClaw(hook, ITEM_BIJOU, 0, 10, 154);
  // What a listener such as the top bar sees in the catch's own notification.
  struct Watcher : WQDataChangeListener {
    void datachangeHandler() override {
      // A held count of 1 picks out notifications sent while the jewel hangs on the hook. The
      // count read here shows that the jewel is recorded before listeners are told, not after.
      if (GameData::getInstance()->heldItemCount == 1) {
        seenAtCatch = GameData::getInstance()->bijouCollected[1][3].getValue();
      }
    }
    // Neither expected result is 99, so a notification that never came fails the test.
    unsigned seenAtCatch = 99;
  } watcher;
  data()->addAListener(&watcher);
  sendOut(player);
  // The watcher lives on the stack and must be off the list before the test ends. Taking it off
  // here also keeps the reel-in from overwriting what it saw.
  data()->removeAListener(&watcher);
  EXPECT_EQ(hook->getCatchedItem(), bijou.get());
  EXPECT_EQ(data()->bijouCollected[1][3], c.recorded ? 1u : 0u);
  EXPECT_EQ(watcher.seenAtCatch, c.recorded ? 1u : 0u);
  // The same slot on the other map stays at zero, so the record goes by the chosen map.
  EXPECT_EQ(data()->bijouCollected[0][3], 0u);
  ASSERT_TRUE(reelIn(hook));
  EXPECT_TRUE(bijou->removed);
  EXPECT_EQ(data()->roundMoney, 0u);
  EXPECT_EQ(data()->roundMoneySecond, 0u);
  EXPECT_EQ(popupOf(player), nullptr) << "a jewel pays nothing";
  EXPECT_EQ(player->getHero()->getHeroState(), HERO_BLINK);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayerBijouTest,
                         ::testing::Values(BijouCase{0, true}, BijouCase{1, true},
                                           BijouCase{2, false}),
                         ovtest::CaseName());

TEST_F(PlayerCatchTest, ACaughtCartHangsFromTheHookAndItsJewelIsRecorded) {
  data()->chooseMap(0);
  Player* player = addPlayer(0);
  Hook* hook = firstHook(player);
  ov::RefPtr<Animal> cart(Animal::create());
  cart->setIndex(2);
  ov::RefPtr<ValuableThing> bijou(ValuableThing::create());
  bijou->setIndex(152);
  // The jewel rides on the cart and is not in the field's list, so the claw can reach it just
  // through the cart.
  cart->putOnCar(bijou.get());
  const ov::Vec2 claw = hook->getHookPoint();
  cart->setPosition(claw.x, claw.y - 5.0f);
  scene->addChild(cart.get());
  field.items = {cart};
  sendOut(player);
  EXPECT_EQ(hook->getCatchedItem(), cart.get());
  EXPECT_EQ(cart->getAnimalState(), ANIMAL_CAUGHT);
  EXPECT_EQ(data()->bijouCollected[0][1], 1u);
  ASSERT_TRUE(reelIn(hook));
  EXPECT_EQ(data()->roundMoney, 10u) << "the cart's own value; the jewel adds nothing";
}

struct PayCase {
  const char* what;
  int kind;
  int value;
  float valueRate;
  unsigned paid;
  HERO_STATE hero;
};

void PrintTo(const PayCase& c, std::ostream* out) {
  *out << c.what;
}

class PlayerPaymentTest : public PlayerCatchTest, public ::testing::WithParamInterface<PayCase> {};

// The load pays its value times the rate with the fraction cut off, into the round's money and not
// into the player's gold. The popup is looked for straight after the return, before it has had
// time to remove itself.
TEST_P(PlayerPaymentTest, AReturningLoadPaysItsValueTimesTheRateAndSetsTheMood) {
  const PayCase c = GetParam();
  // Set before the hook goes out, so the rate is in force when the load is paid.
  data()->valueRate = c.valueRate;
  Player* player = addPlayer(0);
  Hook* hook = firstHook(player);
  ov::RefPtr<ItemCatch> item = itemUnderClaw(hook, c.kind, c.value, 40);
  sendOut(player);
  ASSERT_TRUE(reelIn(hook));
  EXPECT_EQ(data()->roundMoney, c.paid) << c.what;
  EXPECT_EQ(data()->money, 200u) << "the level end settles the player's gold";
  EXPECT_TRUE(item->removed);
  EXPECT_EQ(data()->heldItemCount, 0);
  EXPECT_EQ(player->getHero()->getHeroState(), c.hero) << c.what;
  EXPECT_TRUE(field.checkGoods);
  MoneyAdd* popup = popupOf(player);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getLocalZOrder(), 100);
}

// The laugh starts at a value of 100, whatever is paid: a value of 50 at rate 2 pays 100 and still
// blinks. Truncation shows in 15 x 1.5 = 22.5, which pays 22.
INSTANTIATE_TEST_SUITE_P(
    ValuesAndRates, PlayerPaymentTest,
    ::testing::Values(PayCase{"worth 100 laughs", ITEM_VALUABLE, 100, 1.0f, 100, HERO_LAUGH},
                      PayCase{"worth 99 blinks", ITEM_VALUABLE, 99, 1.0f, 99, HERO_BLINK},
                      PayCase{"the mood goes by value, not pay", ITEM_VALUABLE, 50, 2.0f, 100,
                              HERO_BLINK},
                      PayCase{"jewel prop doubles", ITEM_DIAMOND, 600, 2.0f, 1200, HERO_LAUGH},
                      PayCase{"pay is truncated", ITEM_STONE, 15, 1.5f, 22, HERO_BLINK}),
    ovtest::CaseName());

TEST_F(PlayerCatchTest, ALuckyBagPaysItsValuePlusTheDrawAndTheLuckPropsTwoHundred) {
  for (const bool luck : {false, true}) {
    // Payments add up in the round's money, so the second pass has to start from zero.
    data()->roundMoney = 0;
    data()->luckyBag = luck;
    data()->valueRate = 1.5f;
    // Seeding, drawing once and seeding again foretells the bonus. It holds as long as the bag
    // takes the first draw after the second seeding; a new random draw in the player's set-up or
    // the hook's flight would break the match.
    GameRandom::seed(77);
    const int bonus = LuckyBag::bonusForDraw(GameRandom::rand(), luck);
    GameRandom::seed(77);
    Player* player = addPlayer(0);
    Hook* hook = firstHook(player);
    ov::RefPtr<ItemCatch> bag = itemUnderClaw(hook, ITEM_LUCKY_BAG, 15, 40);
    sendOut(player);
    ASSERT_TRUE(reelIn(hook));
    EXPECT_EQ(bag->value, 15 + bonus);
    EXPECT_EQ(data()->roundMoney, static_cast<unsigned>(1.5f * static_cast<float>(15 + bonus)));
    if (luck) {
      // The luck prop adds at least 200, so the bag is worth 15 + 200 = 215 or more, which at 1.5
      // pays at least 322.
      EXPECT_GE(data()->roundMoney, static_cast<unsigned>(215 * 1.5f));
    }
    player->removeFromParent();
    field.items.clear();
  }
}

TEST_F(PlayerCatchTest, AnEmptyHookComingBackMakesTheMinerAngryThenBlinkAgain) {
  Player* player = addPlayer(0);
  Hook* hook = firstHook(player);
  sendOut(player);
  steps(20);
  // There is nothing to hit, so the hook is turned back by hand after a third of a second of
  // flight.
  hook->pullHook();
  ASSERT_TRUE(reelIn(hook));
  EXPECT_EQ(player->getHero()->getHeroState(), HERO_ANGRY);
  EXPECT_EQ(popupOf(player), nullptr);
  steps(75);  // three plays of five frames at 0.08 s, and the frame that ends them
  EXPECT_EQ(player->getHero()->getHeroState(), HERO_BLINK);
}

TEST_F(PlayerCatchTest, TheBombPropBlowsUpTheLoadForNothingAndTheHookComesBackEmpty) {
  Player* player = addPlayer(0);
  Hook* hook = firstHook(player);
  // With nothing on the hook the prop reports false and sets off no blast.
  EXPECT_FALSE(player->fireCatchedItem());
  EXPECT_TRUE(field.blasts.empty());
  ov::RefPtr<ItemCatch> stone = itemUnderClaw(hook, ITEM_STONE, 25, 250);
  sendOut(player);
  ASSERT_EQ(data()->heldItemCount, 1);
  // Read before the prop is used, because the blast belongs where the claw is at that moment.
  const ov::Vec2 claw = hook->getHookPoint();
  EXPECT_TRUE(player->fireCatchedItem());
  EXPECT_TRUE(stone->removed);
  EXPECT_TRUE(player->isHookClear());
  EXPECT_EQ(data()->heldItemCount, 0);
  ASSERT_EQ(field.blasts.size(), 1u);
  EXPECT_FALSE(field.blasts[0].destroying);
  EXPECT_FLOAT_EQ(field.blasts[0].x, claw.x);
  EXPECT_FLOAT_EQ(field.blasts[0].y, claw.y);
  // The load of 250 had him straining; losing it puts him back to normal at once, and the anger
  // waits until the hook is home.
  EXPECT_EQ(player->getHero()->getHeroState(), HERO_NORMAL);
  ASSERT_TRUE(reelIn(hook));
  EXPECT_EQ(data()->roundMoney, 0u);
  EXPECT_EQ(player->getHero()->getHeroState(), HERO_ANGRY);
}

// One payment made on a given side in a given mode, with the amounts expected in the first and
// second money.
struct SplitCase {
  int gameMode;
  PlayerStandPosType stand;
  unsigned first;
  unsigned second;
};

void PrintTo(const SplitCase& c, std::ostream* out) {
  constexpr const char* kModes[] = {"single", "coop", "contest"};
  *out << kModes[c.gameMode] << (c.stand == STAND_LEFT ? " left" : " right");
}

class PlayerSplitTest : public PlayerCatchTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(PlayerSplitTest, OnlyTheRightHandContestPlayerPaysIntoTheSecondMoney) {
  const SplitCase c = GetParam();
  data()->chooseMode(c.gameMode);
  Player* player = addPlayer(0);
  player->setPlayerStandType(c.stand);
  // Counts notifications, to show that one payment tells the listeners exactly once.
  struct Listener : WQDataChangeListener {
    void datachangeHandler() override { ++calls; }
    int calls = 0;
  } listener;
  data()->addAListener(&listener);
  // Counting from here leaves out whatever arrived before the payment.
  const int before = listener.calls;
  // Called directly, without a hook or an item, so the side and the mode alone decide where the
  // 120 goes.
  player->addMoney(120);
  EXPECT_EQ(data()->roundMoney, c.first);
  EXPECT_EQ(data()->roundMoneySecond, c.second);
  EXPECT_EQ(listener.calls, before + 1);
  data()->removeAListener(&listener);
  const std::vector<std::string>& calls = audioCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "playEffect add_money.wav"), calls.end());
  MoneyAdd* popup = popupOf(player);
  ASSERT_NE(popup, nullptr);
  // The popup is a child of the player, so this is 150 to the left of the player's own origin.
  EXPECT_EQ(popup->getPosition(), ov::Vec2(-150.0f, 0.0f));
}

// The right-hand side alone is not enough: in mode 1 it still pays into the first money, and just
// mode 2 with STAND_RIGHT fills the second.
INSTANTIATE_TEST_SUITE_P(ModesAndSides, PlayerSplitTest,
                         ::testing::Values(SplitCase{0, STAND_LEFT, 120, 0},
                                           SplitCase{1, STAND_LEFT, 120, 0},
                                           SplitCase{1, STAND_RIGHT, 120, 0},
                                           SplitCase{2, STAND_LEFT, 120, 0},
                                           SplitCase{2, STAND_RIGHT, 0, 120}),
                         ovtest::CaseName());

}  // namespace

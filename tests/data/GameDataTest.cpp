// The game data in play: defaults, level targets, equipment, purchases and gold.
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/GameDataTestEnvironment.h"
#include "support/GameDataBuilders.h"

namespace {

using GameDataTest = GameDataTestEnvironment;

// The target is 0 because no level has been set up yet; resetLevelData() fills it in.
TEST_F(GameDataTest, FirstRunStartsFromTheDefaults) {
  const GameData* data = GameData::getInstance();
  EXPECT_EQ(data->money, 200u);
  EXPECT_EQ(data->mapProgress, (std::array<int, 4>{0, -1, -1, -1}));
  EXPECT_EQ(data->carOwned[0], 1u);
  EXPECT_EQ(data->carOwned[5], 0u);
  for (const WQEncryptData count : data->propCount) EXPECT_EQ(count, 4u);
  EXPECT_EQ(data->equippedCar, 0u);
  EXPECT_EQ(data->gameMode, 0);
  EXPECT_TRUE(data->needTeaching);
  EXPECT_TRUE(data->soundOn);
  EXPECT_FALSE(data->rated);
  EXPECT_EQ(data->targetMoney, 0u);
  EXPECT_EQ(data->powerRate, 1.0f);
  EXPECT_EQ(data->valueRate, 1.0f);
}

// The gold is changed in memory only. The restart reads the store again and finds the 200 written
// on the first run.
TEST_F(GameDataTest, SameObjectUntilReleased) {
  GameData* first = GameData::getInstance();
  EXPECT_EQ(GameData::getInstance(), first);
  ovtest::setGold(5);
  EXPECT_EQ(restart()->money, 200u);  // never saved, so the stored default comes back
}

// All effects are set to values other than their neutral ones first, so that the reset has
// something to clear. The rates go back to 1 and not to 0. The map and level must be chosen before
// the reset, because the target is looked up at that moment.
TEST_F(GameDataTest, ResetLevelDataSetsTheTargetAndClearsPropEffects) {
  GameData* data = GameData::getInstance();
  data->powerRate = 2.0f;
  data->valueRate = 3.0f;
  data->luckyBag = true;
  data->fogActive = true;
  data->extraTime = 5;
  data->roundMoney = 900;
  data->roundMoneySecond = 300;
  data->heldItemCount = 2;
  data->resetLevelData();
  EXPECT_EQ(data->targetMoney, 741u);
  EXPECT_EQ(data->powerRate, 1.0f);
  EXPECT_EQ(data->valueRate, 1.0f);
  EXPECT_FALSE(data->luckyBag);
  EXPECT_FALSE(data->fogActive);
  EXPECT_EQ(data->extraTime, 0u);
  EXPECT_EQ(data->roundMoney, 0u);
  EXPECT_EQ(data->roundMoneySecond, 0u);
  EXPECT_EQ(data->heldItemCount, 0);

  data->chooseMap(1);
  data->chooseLevel(22);
  data->resetLevelData();
  EXPECT_EQ(data->targetMoney, 8887u);
  data->chooseMap(3);
  data->chooseLevel(5);
  data->resetLevelData();
  EXPECT_EQ(data->targetMoney, 13680u);
}

// Levels count from 0 to 22, so 23 has no entry in the targets. The target becomes 0, and the
// power rate shows that the rest of the reset still takes place.
TEST_F(GameDataTest, LevelPastTheLastOneOfTheLastMapHasNoTarget) {
  GameData* data = GameData::getInstance();
  data->chooseMap(3);
  data->chooseLevel(23);  // the controller's next level after map 3, level 22
  data->powerRate = 2.0f;
  data->resetLevelData();
  EXPECT_EQ(data->targetMoney, 0u);
  EXPECT_EQ(data->powerRate, 1.0f);
}

// The answer is the map before the first -1. With {23, 0, -1, -1} that is map 1; with {4, -1, 0,
// 0} it is map 0, even though the maps after the locked one are open.
TEST_F(GameDataTest, CurrentMapIsTheLastUnlockedOne) {
  GameData* data = GameData::getInstance();
  const struct {
    std::array<int, 4> progress;
    int lastUnlocked;
  } cases[] = {{{0, -1, -1, -1}, 0},
               {{23, 0, -1, -1}, 1},
               {{23, 23, 23, 5}, 3},
               {{4, -1, 0, 0}, 0}};  // the first locked map decides
  for (const auto& c : cases) {
    ovtest::setMapProgress(c.progress);
    EXPECT_EQ(data->getCurrentMap(), c.lastUnlocked);
  }
}

// The state is derived from two things, the ownership flags and the single index of the equipped
// vehicle. Equipping vehicle 2 therefore turns vehicle 0 back to merely owned, without any change
// to its flag.
TEST_F(GameDataTest, EquipmentStateFollowsOwnershipAndEquipping) {
  GameData* data = GameData::getInstance();
  EXPECT_EQ(data->getEquiptStateByIndex(0), kEquipStateEquipped);
  EXPECT_EQ(data->getEquiptStateByIndex(2), kEquipStateNotOwned);

  data->buyItemByTypeAndIndex(STORE_ITEM_EQUIPMENT, 2);
  EXPECT_EQ(data->getEquiptStateByIndex(2), kEquipStateOwned);
  data->equiptWeaponByIndex(2);
  EXPECT_EQ(data->getEquiptStateByIndex(2), kEquipStateEquipped);
  EXPECT_EQ(data->getEquiptStateByIndex(0), kEquipStateOwned);

  // Equipping does not check ownership, and a vehicle not owned never reads as equipped.
  data->equiptWeaponByIndex(4);
  EXPECT_EQ(data->equippedCar, 4u);
  EXPECT_EQ(data->getEquiptStateByIndex(4), kEquipStateNotOwned);
}

// This call only hands over the goods: the bomb stock goes from 4 to 5 and the gold stays at 200.
// Charging the price is the work of buyStoreItem(). For a gold pack the call changes neither
// stock, vehicles nor gold.
TEST_F(GameDataTest, BuyingAddsToTheStockWithoutTouchingGold) {
  GameData* data = GameData::getInstance();
  data->buyItemByTypeAndIndex(STORE_ITEM_PROP, PROP_BOMB);
  EXPECT_EQ(data->propCount[PROP_BOMB], 5u);
  EXPECT_EQ(data->money, 200u);

  const auto props = data->propCount;
  const auto cars = data->carOwned;
  data->buyItemByTypeAndIndex(STORE_ITEM_EXCHANGE, 3);
  EXPECT_EQ(data->propCount, props);
  EXPECT_EQ(data->carOwned, cars);
  EXPECT_EQ(data->money, 200u);
}

// 200 plus 1000 gives 1200, and taking 1300 away passes below zero and wraps to 4294967196.
// Callers that spend gold must check the balance first.
TEST_F(GameDataTest, AddMoneyWrapsWithoutLimits) {
  GameData* data = GameData::getInstance();
  data->addMoney(1000);
  EXPECT_EQ(data->money, 1200u);
  data->addMoney(-1300);
  EXPECT_EQ(data->money.getValue(), 0xFFFFFF9Cu);  // -100 as unsigned
}

}  // namespace

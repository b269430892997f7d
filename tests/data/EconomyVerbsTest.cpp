// The verbs that change gold, progress and ownership, driven without any screen: what each
// changes, that it tells the listeners once and writes the store file exactly once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/GameData.h"
#include "data/GameDataKeys.h"
#include "data/GameDataTestEnvironment.h"
#include "data/SavedNumber.h"
#include "engine/storage/FileUtils.h"
#include "support/GameDataBuilders.h"

namespace {

class CountingListener : public WQDataChangeListener {
 public:
  void datachangeHandler() override { ++calls; }
  int calls = 0;
};

class EconomyVerbsTest : public GameDataTestEnvironment {
 protected:
  void SetUp() override {
    GameDataTestEnvironment::SetUp();
    data()->saveData();  // a store file on disk for the verbs to replace
    data()->addAListener(&listener_);
    listener_.calls = 0;
  }
  void TearDown() override {
    data()->removeAListener(&listener_);
    GameDataTestEnvironment::TearDown();
  }

  static std::string fileText(const std::string& path) {
    std::string text;
    ov::FileUtils::getInstance()->readFile(path, text, 1u << 20);
    return text;
  }

  // Runs the verb and tells how often it wrote the store file: a write keeps the file it
  // replaces as the backup, so after one write the backup is the file as it was before.
  int writesDuring(const std::function<void()>& verb) const {
    const std::string before = fileText(store().filePath());
    verb();
    const std::string after = fileText(store().filePath());
    if (after == before) return 0;
    return fileText(store().backupPath()) == before ? 1 : 2;
  }

  // The level just played on map 0: its target (741 on level 0), what was earned, how far the
  // map was open.
  static void endLevel(int gameMode, int level, unsigned earned, unsigned earnedSecond,
                       int progress) {
    GameData* played = data();
    played->chooseMode(gameMode);
    played->chooseMap(0);
    played->chooseLevel(level);
    ovtest::setMapProgress(0, progress);
    played->resetLevelData();
    played->roundMoney = earned;
    played->roundMoneySecond = earnedSecond;
  }

  CountingListener listener_;
};

struct SettleCase {
  const char* name;
  int gameMode;
  int level;
  unsigned earned;
  unsigned earnedSecond;
  int progress;
  unsigned oldBest;
  bool won;
  ContestWinner winner;
  unsigned paid;
  int progressAfter;
  unsigned bestAfter;
  bool nextLevelOpen;
};

// Level 0 of map 0 has the target 741; 900 earned scores 61.
const SettleCase kSettleCases[] = {
    {"FirstWinPaysAndOpensTheNextLevel", kSingleMode, 0, 900, 0, 0, 0, true, ContestWinner::Nobody,
     61, 1, 61, true},
    {"ExactlyTheTargetPaysTheLeastAndRecordsTwenty", kCooperativeMode, 0, 741, 0, 0, 0, true,
     ContestWinner::Nobody, 10, 1, 20, true},
    {"WinOnALevelPassedBeforePaysHalfAndKeepsTheBest", kSingleMode, 0, 900, 0, 3, 80, true,
     ContestWinner::Nobody, 30, 3, 80, true},
    {"LossOnTheHighestOpenLevelChangesNothing", kSingleMode, 2, 10, 0, 2, 0, false,
     ContestWinner::Nobody, 0, 2, 0, false},
    {"LossOnALevelPassedBeforeLeavesTheNextOpen", kSingleMode, 1, 10, 0, 4, 55, false,
     ContestWinner::Nobody, 0, 4, 55, true},
    {"ContestWonOnTheLeftPaysNothing", kContestMode, 0, 900, 100, 0, 0, true,
     ContestWinner::FirstPlayer, 0, 0, 0, false},
    {"ContestWonOnTheRight", kContestMode, 0, 100, 900, 3, 0, false, ContestWinner::SecondPlayer, 0,
     3, 0, true},
    {"ContestTieHasNoWinner", kContestMode, 0, 500, 500, 0, 0, false, ContestWinner::Nobody, 0, 0,
     0, false},
};

class SettleLevelTest : public EconomyVerbsTest, public testing::WithParamInterface<SettleCase> {};

TEST_P(SettleLevelTest, JudgesPaysAndRecordsAsTheLevelEndShowsIt) {
  const SettleCase& c = GetParam();
  endLevel(c.gameMode, c.level, c.earned, c.earnedSecond, c.progress);
  ovtest::setBestResult(c.level, c.oldBest);
  const unsigned goldBefore = data()->money.getValue();
  const LevelOutcome judged = data()->judgeLevel();

  LevelOutcome settled;
  const int writes = writesDuring([&settled] { settled = data()->settleLevel(); });

  EXPECT_EQ(settled.won, c.won);
  EXPECT_EQ(settled.contest, c.gameMode == kContestMode);
  EXPECT_EQ(settled.winner, c.winner);
  EXPECT_EQ(settled.paid, c.paid);
  EXPECT_EQ(settled.nextLevelOpen, c.nextLevelOpen);
  EXPECT_EQ(judged.won, settled.won) << "the verdict is the same before and after settling";
  EXPECT_EQ(data()->money.getValue(), goldBefore + c.paid);
  EXPECT_EQ(data()->mapProgress[0], c.progressAfter);
  EXPECT_EQ(data()->levelScore[static_cast<std::size_t>(c.level)].getValue(), c.bestAfter);
  // Only a paid win changes anything and tells the listeners, once; every end saves once.
  const bool paidWin = c.won && c.gameMode != kContestMode;
  EXPECT_EQ(listener_.calls, paidWin ? 1 : 0);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(restart()->money.getValue(), goldBefore + c.paid);
}

INSTANTIATE_TEST_SUITE_P(Ends, SettleLevelTest, testing::ValuesIn(kSettleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EconomyVerbsTest, PropsAreBoughtUntilTheGoldRunsShort) {
  // 200 gold buys six props of 30; the seventh is refused and changes nothing.
  for (int bought = 1; bought <= 6; ++bought) {
    ASSERT_EQ(writesDuring([] {
                EXPECT_EQ(data()->buyStoreItem(STORE_ITEM_PROP, 0), PurchaseResult::Bought);
              }),
              1);
    EXPECT_EQ(listener_.calls, bought);
  }
  EXPECT_EQ(data()->money, 20u);
  EXPECT_EQ(data()->propCount[0], 10u);
  EXPECT_EQ(writesDuring([] {
              EXPECT_EQ(data()->buyStoreItem(STORE_ITEM_PROP, 0), PurchaseResult::NotEnoughGold);
            }),
            0);
  EXPECT_EQ(listener_.calls, 6);
  EXPECT_EQ(data()->money, 20u);
  EXPECT_EQ(restart()->propCount[0], 10u);
}

TEST_F(EconomyVerbsTest, AVehicleIsBoughtOwnedButNotEquippedAndGoldPacksAreNotSoldForGold) {
  ovtest::setGold(600);
  EXPECT_EQ(writesDuring([] {
              EXPECT_EQ(data()->buyStoreItem(STORE_ITEM_EQUIPMENT, 1), PurchaseResult::Bought);
            }),
            1);
  EXPECT_EQ(data()->money, 100u);
  EXPECT_EQ(data()->getEquiptStateByIndex(1), kEquipStateOwned);
  EXPECT_EQ(data()->buyStoreItem(STORE_ITEM_EXCHANGE, 0), PurchaseResult::NotSoldForGold);
  EXPECT_EQ(data()->money, 100u);
  EXPECT_EQ(listener_.calls, 1);

  EXPECT_EQ(writesDuring([] { data()->equipVehicle(1); }), 1);
  EXPECT_EQ(listener_.calls, 2);
  EXPECT_EQ(restart()->getEquiptStateByIndex(1), kEquipStateEquipped);
}

TEST_F(EconomyVerbsTest, GrantedGoldIsSavedAtOnce) {
  EXPECT_EQ(writesDuring([] { data()->grantGold(100); }), 1);
  EXPECT_EQ(listener_.calls, 1);
  EXPECT_EQ(restart()->money, 300u);
}

TEST_F(EconomyVerbsTest, ASaveWritesTheFileOnceAndTheBackupIsThePreviousSaveWhole) {
  // Writing the library's part and the game's part in two flushes left a backup whose sound
  // switch was one save ahead of its gold.
  GameData* game = data();
  ovtest::setSoundOn(false);
  ovtest::setGold(500);
  EXPECT_EQ(writesDuring([game] { game->saveData(); }), 1);
  const ov::SettingsStore backup(store().backupPath());
  EXPECT_TRUE(backup.getBool(save_keys::kSoundOn, false));
  EXPECT_EQ(SavedNumber::decode(backup.getString(save_keys::kMoney)), 200);
}

TEST_F(EconomyVerbsTest, APropIsUsedOnlyWhileOneIsInStock) {
  ovtest::setPropStock(3, 1);
  EXPECT_TRUE(data()->useProp(3));
  EXPECT_FALSE(data()->useProp(3));
  EXPECT_EQ(data()->propCount[3], 0u);
}

TEST_F(EconomyVerbsTest, AJewelIsCollectedOnTheCurrentMapButNotInAContest) {
  data()->chooseMap(2);
  data()->collectJewel(5);
  data()->collectJewel(kBijouSlotsPerMap);  // no such jewel
  data()->chooseMode(kContestMode);
  data()->collectJewel(6);
  EXPECT_EQ(data()->bijouCollected[2][5], 1u);
  EXPECT_EQ(data()->bijouCollected[2][6], 0u);
  EXPECT_EQ(data()->bijouCollected[0][5], 0u);
}

TEST_F(EconomyVerbsTest, ProgressIsOnlyEverRaised) {
  data()->openLevel(0, 5);
  data()->openLevel(0, 2);
  data()->openMap(1);
  ovtest::setMapProgress(2, 4);
  data()->openMap(2);
  EXPECT_EQ(data()->mapProgress, (std::array<int, 4>{5, 0, 4, -1}));
}

}  // namespace

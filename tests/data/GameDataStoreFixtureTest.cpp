// A store file written by an earlier build of the game, kept as it is. If the file format, a key,
// the number encoding or the codec alphabet changes, players' saves change meaning: these tests
// fail first.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/GameData.h"
#include "data/GameDataKeys.h"
#include "data/GameDataTestEnvironment.h"

namespace {

class GameDataStoreFixtureTest : public GameDataTestEnvironment {
 protected:
  void SetUp() override {
    GameDataTestEnvironment::SetUp();
    std::filesystem::copy_file(OREVAULT_TEST_FIXTURES_DIR "/store/settings.store",
                               folder() + "settings.store");
  }
};

TEST_F(GameDataStoreFixtureTest, LoadsTheProgressOfAnOlderBuild) {
  const GameData* data = GameData::getInstance();
  EXPECT_EQ(data->money, 12345u);
  EXPECT_EQ(data->mapProgress, (std::array<int, 4>{23, 7, -1, -1}));
  EXPECT_EQ(data->currentMap, 1u);
  EXPECT_EQ(data->currentLevel, 6u);
  EXPECT_EQ(data->bijouCollected[1][3], 1u);
  EXPECT_EQ(data->bijouCollected[1][5], 1u);
  EXPECT_EQ(data->bijouCollected[1][0], 0u);
  EXPECT_EQ(data->carOwned[2], 1u);
  EXPECT_EQ(data->equippedCar, 2u);
  const unsigned props[] = {4, 3, 0, 9, 1};
  for (int i = 0; i < kPropCount; ++i) EXPECT_EQ(data->propCount[i], props[i]) << i;
  EXPECT_EQ(data->levelScore[0], 100u);
  EXPECT_EQ(data->levelScore[22], 20u);
  EXPECT_EQ(data->levelScore[23], 65u);
  EXPECT_EQ(data->gameMode, 1);
  EXPECT_FALSE(data->needTeaching);
  EXPECT_FALSE(data->soundOn);
  EXPECT_EQ(data->machineId, "xx-xx");
  EXPECT_EQ(data->playerName, "kestrun");
}

TEST_F(GameDataStoreFixtureTest, SavingAgainWritesTheSameEncodedEntries) {
  GameData::getInstance()->saveData();
  const ov::SettingsStore& saved = store();
  EXPECT_EQ(saved.getString(save_keys::kMoney), "hTI8nZc=");
  EXPECT_EQ(saved.getString(std::string(save_keys::kMapProgressPrefix) + "0"), "h6h=");
  EXPECT_EQ(saved.getString(std::string(save_keys::kMapProgressPrefix) + "2"), "HTv=");
}

}  // namespace

// Saving and loading the game data: first run, restarts, missing and damaged entries.
#include <gtest/gtest.h>

#include <string>

#include "data/GameData.h"
#include "data/GameDataKeys.h"
#include "data/GameDataTestEnvironment.h"
#include "lib/tools/WQTools.h"
#include "support/GameDataBuilders.h"

namespace {

using GameDataSaveTest = GameDataTestEnvironment;

std::string familyKey(const char* prefix, int index) {
  return prefix + std::to_string(index);
}

// The plain text a number entry holds.
std::string storedText(const std::string& key) {
  // Reads through the shared store object, so it sees entries that were set but perhaps not yet
  // flushed.
  return WQTools::wqDecodeData(ov::SettingsStore::getInstance()->getString(key));
}

// Sets the entry in the shared store only. A test that restarts afterwards flushes first, so that
// the new start finds the text in the file.
void storeNumberText(const std::string& key, const std::string& text) {
  ov::SettingsStore::getInstance()->setString(
      key, WQTools::wqEncodeData(text.data(), static_cast<int>(text.size())));
}

// Creating the game data is enough to fill the store; the test never calls saveData().
TEST_F(GameDataSaveTest, FirstRunWritesEveryEntryFromTheDefaults) {
  const GameData* data = GameData::getInstance();
  ov::SettingsStore& saved = store();
  EXPECT_TRUE(saved.getBool(save_keys::kHasSaveFile));
  EXPECT_EQ(storedText(save_keys::kMoney), "200");
  // Comparing the encoded form as well pins what is stored: exactly the three digits, with no
  // terminating zero encoded.
  EXPECT_EQ(saved.getString(save_keys::kMoney), WQTools::wqEncodeData("200", 3));
  const char* progress[] = {"0", "-1", "-1", "-1"};
  // Only map 0 starts open, at progress 0; -1 marks a locked map.
  for (int map = 0; map < 4; ++map) {
    EXPECT_EQ(storedText(familyKey(save_keys::kMapProgressPrefix, map)), progress[map]);
  }
  for (int prop = 0; prop < 5; ++prop) {
    EXPECT_EQ(storedText(familyKey(save_keys::kPropCountPrefix, prop)), "4");
  }
  for (int car = 0; car < 6; ++car) {
    EXPECT_EQ(storedText(familyKey(save_keys::kCarOwnedPrefix, car)), car == 0 ? "1" : "0");
  }
  // The jewel entries carry a slot number but no map number, so the store has room for one map's
  // row only.
  for (int slot = 0; slot < 8; ++slot) {
    EXPECT_TRUE(saved.contains(familyKey(save_keys::kBijouPrefix, slot)));
  }
  // Checks the end of the score table from both sides: 109 is the last index written and 110 must
  // not exist.
  EXPECT_TRUE(saved.contains(familyKey(save_keys::kLevelScorePrefix, 109)));
  EXPECT_FALSE(saved.contains(familyKey(save_keys::kLevelScorePrefix, 110)));
  for (const char* key : {save_keys::kEquippedCar, save_keys::kCurrentLevel, save_keys::kCurrentMap,
                          save_keys::kGameMode}) {
    EXPECT_EQ(storedText(key), "0") << key;
  }
  EXPECT_TRUE(saved.getBool(save_keys::kNeedTeaching));
  // The fallback is true, the opposite of the expected value, so a missing entry fails the check
  // instead of passing as false.
  EXPECT_FALSE(saved.getBool(save_keys::kReservedFlag2, true));
  EXPECT_TRUE(saved.getBool(save_keys::kSoundOn));
  EXPECT_FALSE(saved.getBool(save_keys::kRated, true));
  EXPECT_FALSE(saved.getBool(save_keys::kReservedFlag, true));
  EXPECT_TRUE(saved.contains(save_keys::kReservedNumber));
  EXPECT_TRUE(saved.contains(save_keys::kMachineId));
  EXPECT_TRUE(saved.contains(save_keys::kPlayerName));
  // The identity is not read on the first run.
  EXPECT_EQ(data->machineId, "");
  EXPECT_EQ(data->playerName, "");
}

// The first run leaves both names empty in the store. The restart loads them empty and fills them
// in, and saveData() then puts the machine id into its entry.
TEST_F(GameDataSaveTest, SecondRunFillsTheEmptyIdentityFromThePlatform) {
  GameData::getInstance();
  GameData* data = restart();
  EXPECT_EQ(data->machineId, "xx-xx");
  EXPECT_EQ(data->playerName, "kestrun");
  data->saveData();
  EXPECT_EQ(store().getString(save_keys::kMachineId), "xx-xx");
}

// Nearly every value set here differs from its default, so an entry that was not saved or not
// loaded shows up. The power prop is left at its default of 4, which shows that emptying the
// clock's stock did not touch its neighbour.
TEST_F(GameDataSaveTest, SavedProgressComesBackAfterARestart) {
  GameData* data = GameData::getInstance();
  // As a signed number this is -1294967296, and converting that back to unsigned gives 3000000000
  // again. Stored as plain unsigned text it would be cut to 2147483647 on reading, as
  // "99999999999" is in NumbersAreReadLikeAtoi.
  ovtest::setGold(3'000'000'000u);  // beyond the signed range the stored text uses
  ovtest::setMapProgress({23, 23, 4, -1});
  ovtest::setVehicleOwned(3, true);
  ovtest::setPropStock(PROP_CLOCK, 0);
  ovtest::setBestResult(45, 80);
  // The last index of the score table, so a loop that stops one short in saving or loading is
  // caught.
  ovtest::setBestResult(109, 7);
  data->equiptWeaponByIndex(3);
  data->chooseLevel(4);
  data->chooseMode(2);
  data->endTeaching();
  ovtest::setReservedValues(true, -12);
  ovtest::setSoundOn(false);
  data->saveData();

  const GameData* loaded = restart();
  EXPECT_EQ(loaded->money, 3'000'000'000u);
  EXPECT_EQ(loaded->mapProgress, (std::array<int, 4>{23, 23, 4, -1}));
  EXPECT_EQ(loaded->carOwned[3], 1u);
  EXPECT_EQ(loaded->propCount[PROP_CLOCK], 0u);
  EXPECT_EQ(loaded->propCount[PROP_POWER], 4u);
  EXPECT_EQ(loaded->levelScore[45], 80u);
  EXPECT_EQ(loaded->levelScore[109], 7u);
  EXPECT_EQ(loaded->equippedCar, 3u);
  EXPECT_EQ(loaded->currentLevel, 4u);
  EXPECT_EQ(loaded->gameMode, 2);
  EXPECT_FALSE(loaded->needTeaching);
  EXPECT_TRUE(loaded->reservedFlag2);
  EXPECT_FALSE(loaded->soundOn);
  EXPECT_EQ(loaded->reservedNumber, -12);
}

// The map chosen at the time of saving decides which row is stored. Map 2 is chosen before
// saveData(), so its jewels 0 and 7 come back, while jewel 1 of map 0 is lost.
TEST_F(GameDataSaveTest, OnlyTheCurrentMapsJewelsSurviveARestart) {
  GameData* data = GameData::getInstance();
  ovtest::setJewelsCollected(0, {1});
  data->chooseMap(2);
  ovtest::setJewelsCollected(2, {0});
  ovtest::setJewelsCollected(2, {7});
  data->saveData();

  const GameData* loaded = restart();
  EXPECT_EQ(loaded->currentMap, 2u);
  EXPECT_EQ(loaded->bijouCollected[2][0], 1u);
  EXPECT_EQ(loaded->bijouCollected[2][7], 1u);
  EXPECT_EQ(loaded->bijouCollected[2][3], 0u);
  EXPECT_EQ(loaded->bijouCollected[0][1], 0u);
}

// After the restart both fields hold their starting values again, 0 for the earnings and 1 for the
// rate, although saveData() ran while they were changed.
TEST_F(GameDataSaveTest, PerLevelValuesAreNeverStored) {
  GameData* data = GameData::getInstance();
  data->roundMoney = 999;
  data->powerRate = 2.0f;
  data->saveData();
  const GameData* loaded = restart();
  EXPECT_EQ(loaded->roundMoney, 0u);
  EXPECT_EQ(loaded->powerRate, 1.0f);
}

TEST_F(GameDataSaveTest, MissingEntriesReadAsTheirDefaults) {
  // Both switches saved off, so that only the missing entries can turn them back on.
  GameData* data = GameData::getInstance();
  data->endTeaching();
  ovtest::setSoundOn(false);
  data->saveData();
  // An entry holding nothing readable is what a missing key reads like.
  store().setString(save_keys::kMoney, "");
  store().setString(familyKey(save_keys::kPropCountPrefix, 2), "");
  store().setString(save_keys::kNeedTeaching, "");
  store().setString(save_keys::kSoundOn, "");
  store().flush();
  const GameData* loaded = restart();
  // A missing number reads as 0, not as the 200 gold or 4 props of a new game. The two switches
  // below fall back to true.
  EXPECT_EQ(loaded->money, 0u);
  EXPECT_EQ(loaded->propCount[2], 0u);
  EXPECT_EQ(loaded->propCount[1], 4u);
  EXPECT_TRUE(loaded->needTeaching);
  EXPECT_TRUE(loaded->soundOn);
}

// The marker alone makes the start load the store instead of writing the defaults of a new game,
// which is why gold is 0 here and not 200.
TEST_F(GameDataSaveTest, AStoreWithOnlyTheMarkerReadsEveryEntryAsMissing) {
  // What an interrupted first save of an older build leaves behind: the marker and nothing else.
  store().setBool(save_keys::kHasSaveFile, true);
  store().flush();
  const GameData* loaded = restart();
  EXPECT_TRUE(loaded->soundOn);
  EXPECT_FALSE(loaded->rated);
  EXPECT_FALSE(loaded->reservedFlag);
  EXPECT_EQ(loaded->reservedNumber, 0);
  EXPECT_EQ(loaded->machineId, "xx-xx");
  EXPECT_EQ(loaded->playerName, "kestrun");
  EXPECT_FALSE(loaded->reservedFlag2);
  EXPECT_TRUE(loaded->needTeaching);
  EXPECT_EQ(loaded->money, 0u);
  EXPECT_EQ(loaded->equippedCar, 0u);
  EXPECT_EQ(loaded->currentLevel, 0u);
  EXPECT_EQ(loaded->currentMap, 0u);
  EXPECT_EQ(loaded->gameMode, 0);
  EXPECT_EQ(loaded->mapProgress, (std::array<int, 4>{0, 0, 0, 0}));
  for (const WQEncryptData jewel : loaded->bijouCollected[0]) EXPECT_EQ(jewel, 0u);
  // Except the first vehicle, which is always owned: a missing entry must not take it away.
  EXPECT_EQ(loaded->carOwned, (std::array<WQEncryptData, 6>{1, 0, 0, 0, 0, 0}));
  for (const WQEncryptData count : loaded->propCount) EXPECT_EQ(count, 0u);
  for (const WQEncryptData score : loaded->levelScore) EXPECT_EQ(score, 0u);
}

// Leading spaces and a plus sign are accepted, reading stops at the first character that is no
// digit, and text without digits gives 0. A negative number wraps when it becomes unsigned, so -1
// turns into 0xFFFFFFFF, and a number too large for int stops at 2147483647.
TEST_F(GameDataSaveTest, NumbersAreReadLikeAtoi) {
  GameData::getInstance();
  const struct {
    const char* text;
    unsigned money;
  } cases[] = {
      {"  42abc", 42}, {"+7", 7}, {"-1", 0xFFFFFFFFu}, {"abc", 0}, {"99999999999", 2147483647u},
      {"", 0}};
  // Each round overwrites the same entry and starts the game anew, so no case depends on the one
  // before it.
  for (const auto& c : cases) {
    storeNumberText(save_keys::kMoney, c.text);
    store().flush();
    EXPECT_EQ(restart()->money, c.money) << '"' << c.text << '"';
  }
}

// Several values sit just past the end: vehicle 6 when the last is 5, level 23 when the last is
// 22. Bad indices and the bad mode go back to 0, while progress is clamped to the range -1 to 23.
TEST_F(GameDataSaveTest, DamagedIndicesAreBroughtBackIntoTheTables) {
  GameData::getInstance();
  storeNumberText(save_keys::kCurrentMap, "7");
  storeNumberText(save_keys::kEquippedCar, "6");
  storeNumberText(save_keys::kCurrentLevel, "23");
  storeNumberText(save_keys::kGameMode, "-3");
  storeNumberText(familyKey(save_keys::kMapProgressPrefix, 0), "-1");
  storeNumberText(familyKey(save_keys::kMapProgressPrefix, 1), "99");
  storeNumberText(familyKey(save_keys::kMapProgressPrefix, 2), "-50");
  storeNumberText(familyKey(save_keys::kBijouPrefix, 4), "1");
  store().flush();

  GameData* loaded = restart();
  EXPECT_EQ(loaded->currentMap, 0u);
  // The jewel entry has no map of its own. It lands in row 0 because the stored map 7 was brought
  // back to 0.
  EXPECT_EQ(loaded->bijouCollected[0][4], 1u);
  EXPECT_EQ(loaded->equippedCar, 0u);
  EXPECT_EQ(loaded->currentLevel, 0u);
  EXPECT_EQ(loaded->gameMode, 0);
  // Map 0 has a lower limit of 0 instead of -1, so it can never be locked. 99 comes down to 23,
  // -50 goes up to -1, and the last map keeps its default of -1.
  EXPECT_EQ(loaded->mapProgress, (std::array<int, 4>{0, 23, -1, -1}));
  // The reset looks up the target by the current map and level, so getting 741, the target of map
  // 0, level 0, shows that the mended indices can be used.
  loaded->resetLevelData();
  EXPECT_EQ(loaded->targetMoney, 741u);
}

// chooseMap() accepts the 9, so it is the save that has to fall back to row 0. Jewel 2 was
// collected there, and its entry reads "1".
TEST_F(GameDataSaveTest, SavingWithAnOutOfRangeMapStoresTheFirstMapsRow) {
  GameData* data = GameData::getInstance();
  ovtest::setJewelsCollected(0, {2});
  data->chooseMap(9);  // chosen by a caller by mistake
  data->saveData();
  EXPECT_EQ(storedText(familyKey(save_keys::kBijouPrefix, 2)), "1");
}

}  // namespace

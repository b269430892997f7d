// A damaged store starts the game on mended values: entries out of range are brought back,
// missing ones read as 0, nothing crashes, and the store as it was is kept aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "data/GameData.h"
#include "data/GameDataKeys.h"
#include "data/GameDataTestEnvironment.h"
#include "lib/tools/WQTools.h"
#include "support/GameDataBuilders.h"

namespace {

using DamagedStoreTest = GameDataTestEnvironment;

// Joins a family prefix and an index into one entry name, so index 3 gives the prefix followed by
// "3".
std::string key(const char* prefix, int index) {
  return prefix + std::to_string(index);
}

// The text is encoded before it is stored, so a case damages the value and not its encoding. Even
// text that is no number, such as "gold", gets in this way. Callers flush the store afterwards, so
// that the next start reads the entry from the file.
void storeNumberText(ov::SettingsStore& store, const std::string& entry, const std::string& text) {
  store.setString(entry, WQTools::wqEncodeData(text.data(), static_cast<int>(text.size())));
}

// Counts the files directly in the folder whose name contains ".damaged-" at any place. The folder
// must exist, because directory_iterator throws on a missing one.
int damagedCopies(const std::string& folder) {
  int copies = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++copies;
  }
  return copies;
}

// One way to damage a store. The name becomes part of the test name, so it must be unique and hold
// only letters, digits and underscores. The expect function runs against two starts in turn, so it
// must only read.
struct DamageCase {
  const char* name;
  std::function<void(ov::SettingsStore&)> damage;
  std::function<void(const GameData&)> expect;
};

// Each case damages a single entry of an otherwise default store. The jewel case checks row 0
// because a new game is on map 0. A negative best result ends at 100, not 0: taken as unsigned, -5
// is 4294967291, which lies above the range.
const DamageCase kCases[] = {
    {"JewelFlagAboveOne",
     [](ov::SettingsStore& s) { storeNumberText(s, key(save_keys::kBijouPrefix, 3), "7"); },
     [](const GameData& d) { EXPECT_EQ(d.bijouCollected[0][3].getValue(), 1u); }},
    {"FirstVehicleNotOwned",
     [](ov::SettingsStore& s) { storeNumberText(s, key(save_keys::kCarOwnedPrefix, 0), "0"); },
     [](const GameData& d) { EXPECT_EQ(d.carOwned[0].getValue(), 1u); }},
    {"EquippedVehicleNotOwned",
     [](ov::SettingsStore& s) { storeNumberText(s, save_keys::kEquippedCar, "4"); },
     [](const GameData& d) { EXPECT_EQ(d.equippedCar.getValue(), 0u); }},
    {"NegativeVehicleIndex",
     [](ov::SettingsStore& s) { storeNumberText(s, save_keys::kEquippedCar, "-2"); },
     [](const GameData& d) { EXPECT_EQ(d.equippedCar.getValue(), 0u); }},
    {"BestResultAboveAHundred",
     [](ov::SettingsStore& s) { storeNumberText(s, key(save_keys::kLevelScorePrefix, 5), "250"); },
     [](const GameData& d) { EXPECT_EQ(d.levelScore[5].getValue(), 100u); }},
    {"NegativeBestResult",
     [](ov::SettingsStore& s) { storeNumberText(s, key(save_keys::kLevelScorePrefix, 7), "-5"); },
     [](const GameData& d) { EXPECT_EQ(d.levelScore[7].getValue(), 100u); }},
    {"NegativeMapIndex",
     [](ov::SettingsStore& s) { storeNumberText(s, save_keys::kCurrentMap, "-1"); },
     [](const GameData& d) { EXPECT_EQ(d.currentMap.getValue(), 0u); }},
    {"GoldThatIsNoNumber",
     [](ov::SettingsStore& s) { storeNumberText(s, save_keys::kMoney, "gold"); },
     [](const GameData& d) { EXPECT_EQ(d.money.getValue(), 0u); }},
};

class DamagedStoreCaseTest : public GameDataTestEnvironment,
                             public testing::WithParamInterface<DamageCase> {};

// The first getInstance() writes a complete default store, so the damage that follows is the only
// thing wrong with it. The count of 0 before the restart shows that flushing bad values makes no
// copy; the copy comes from the start that reads them.
TEST_P(DamagedStoreCaseTest, StartsOnMendedValuesAndKeepsTheStoreAsItWas) {
  GameData::getInstance();
  GetParam().damage(store());
  store().flush();
  EXPECT_EQ(damagedCopies(folder()), 0);

  GetParam().expect(*restart());
  EXPECT_EQ(damagedCopies(folder()), 1);
  // The mended values were saved: the next start finds nothing to mend.
  GetParam().expect(*restart());
  EXPECT_EQ(damagedCopies(folder()), 1);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedStoreCaseTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// GameData is not started before the bare store is written, since a first run would fill in the
// very entries that have to be missing.
TEST_F(DamagedStoreTest, MissingEntriesReadAsZeroAndTheFirstVehicleStaysOwned) {
  {
    // A store that says it was saved but lost every entry but its gold.
    ov::SettingsStore bare(folder() + "settings.store");
    bare.setBool(save_keys::kHasSaveFile, true);
    storeNumberText(bare, save_keys::kMoney, "350");
    ASSERT_TRUE(bare.flush());
  }
  const GameData* data = restart();
  EXPECT_EQ(data->money.getValue(), 350u);
  EXPECT_EQ(data->propCount[2].getValue(), 0u);
  // Missing progress reads as 0 for all four maps, unlike a new game, where maps 1 to 3 hold -1
  // and are locked.
  EXPECT_EQ(data->mapProgress, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(data->carOwned[0].getValue(), 1u);
  EXPECT_EQ(damagedCopies(folder()), 1);
}

// Both values differ from those of a new game, 200 gold and progress 0, so a start that took the
// missing marker for a first run and wrote the defaults would fail here.
TEST_F(DamagedStoreTest, ASavedGameWithoutItsMarkerIsReadNotWipedAndKeptAside) {
  {
    ov::SettingsStore unmarked(folder() + "settings.store");
    storeNumberText(unmarked, save_keys::kMoney, "350");
    storeNumberText(unmarked, key(save_keys::kMapProgressPrefix, 0), "7");
    ASSERT_TRUE(unmarked.flush());
  }
  const GameData* data = restart();
  EXPECT_EQ(data->money.getValue(), 350u);
  EXPECT_EQ(data->mapProgress[0], 7);
  EXPECT_EQ(damagedCopies(folder()), 1);
  // The marker was saved with the mended values: the next start finds nothing to mend.
  EXPECT_EQ(restart()->money.getValue(), 350u);
  EXPECT_EQ(damagedCopies(folder()), 1);
}

// The counterpart of the damage cases: 61 is within 0 to 100, so it comes back unchanged and no
// copy appears.
TEST_F(DamagedStoreTest, AnIntactStoreIsNeitherMendedNorCopied) {
  GameData* data = GameData::getInstance();
  ovtest::setBestResult(3, 61);
  data->saveData();
  EXPECT_EQ(restart()->levelScore[3].getValue(), 61u);
  EXPECT_EQ(damagedCopies(folder()), 0);
}

}  // namespace

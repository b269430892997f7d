// The game data singleton and its saved form. Every number of this class is stored as encoded
// text under a fixed key; families of values use the key prefix plus the index.
#include "data/GameData.h"

#include <algorithm>
#include <string>

#include "data/GameDataKeys.h"
#include "data/LevelReward.h"
#include "data/SavedNumber.h"
#include "engine/base/InstanceSlot.h"
#include "engine/storage/SettingsStore.h"

namespace {

constexpr int kMapProgressAllPassed = kLevelsPerMap;
constexpr int kMapLocked = -1;

std::string familyKey(const char* prefix, int index) {
  return prefix + std::to_string(index);
}

void writeNumber(ov::SettingsStore& store, const std::string& key, int value) {
  store.setString(key, SavedNumber::encode(value));
}

int readNumber(const ov::SettingsStore& store, const std::string& key) {
  return SavedNumber::decode(store.getString(key));
}

// Scrambled fields travel as the signed reading of their 32 bits.
void writeNumber(ov::SettingsStore& store, const std::string& key, WQEncryptData value) {
  writeNumber(store, key, static_cast<int>(value.getValue()));
}

template <std::size_t N>
void writeFamily(ov::SettingsStore& store, const char* prefix,
                 const std::array<WQEncryptData, N>& values) {
  for (std::size_t i = 0; i < N; ++i) writeNumber(store, familyKey(prefix, int(i)), values[i]);
}

// What a load found missing or out of range and mended. A store that needed mending is copied
// aside before the mended values are saved over it, so whatever it held can still be looked at.
class LoadRepairs {
 public:
  void note(const std::string& what) {
    if (count_++ == 0) first_ = what;
  }
  int count() const { return count_; }
  std::string summary() const {
    return first_ + (count_ > 1 ? " and " + std::to_string(count_ - 1) + " more" : "");
  }

 private:
  int count_ = 0;
  std::string first_;
};

// A missing entry reads as 0, as any unreadable number does, and either marks the store as
// damaged.
int readNumber(const ov::SettingsStore& store, const std::string& key, LoadRepairs& repairs) {
  if (!store.contains(key)) {
    repairs.note(key + " missing");
  } else if (!SavedNumber::isReadable(store.getString(key))) {
    repairs.note(key + " unreadable");
  }
  return readNumber(store, key);
}

// Whether the store holds a saved game, whatever its first-run marker says.
bool holdsSavedGame(const ov::SettingsStore& store) {
  for (const char* key : {save_keys::kMoney, save_keys::kEquippedCar, save_keys::kCurrentLevel,
                          save_keys::kCurrentMap, save_keys::kGameMode}) {
    if (store.contains(key)) return true;
  }
  return false;
}

WQEncryptData readScrambled(const ov::SettingsStore& store, const std::string& key,
                            LoadRepairs& repairs) {
  return WQEncryptData(static_cast<unsigned>(readNumber(store, key, repairs)));
}

// A value above the largest its field can mean is brought down to that largest.
WQEncryptData atMost(WQEncryptData value, unsigned largest, const std::string& key,
                     LoadRepairs& repairs) {
  if (value.getValue() <= largest) return value;
  repairs.note(key + " out of range");
  return WQEncryptData(largest);
}

// A stored index outside its table falls back to the first entry, which always exists.
WQEncryptData indexInRange(WQEncryptData index, int count, const std::string& key,
                           LoadRepairs& repairs) {
  if (index.getValue() < static_cast<unsigned>(count)) return index;
  repairs.note(key + " out of range");
  return WQEncryptData(0);
}

template <std::size_t N>
void readFamily(const ov::SettingsStore& store, const char* prefix,
                std::array<WQEncryptData, N>& values, unsigned largest, LoadRepairs& repairs) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::string key = familyKey(prefix, int(i));
    values[i] = atMost(readScrambled(store, key, repairs), largest, key, repairs);
  }
}

constexpr unsigned kFlagLargest = 1;          // jewels collected, vehicles owned
constexpr unsigned kLevelScoreLargest = 100;  // a best result
constexpr unsigned kAnyCount = 0xFFFFFFFFu;   // props in stock have no upper bound

}  // namespace

GameData* GameData::getInstance() {
  if (GameData* data = ov::InstanceSlot<GameData>::peek()) return data;
  // In the slot before it loads, so whatever the loading reaches finds this one.
  GameData* data = ov::InstanceSlot<GameData>::get([] { return new GameData(); });
  data->readData();
  return data;
}

void GameData::releaseInstance() {
  ov::InstanceSlot<GameData>::reset();
}

void GameData::addMoney(int amount) {
  money += static_cast<unsigned>(amount);
  dataChanged();
}

void GameData::resetLevelData() {
  // Moving on from the last level of a map advances the level past the map before the level
  // controller leaves it, and resets the level data on the way: that level is never played and
  // has no target, and its slot may lie beyond the table (after the last map).
  const unsigned map = currentMap.getValue();
  const unsigned level = currentLevel.getValue();
  const bool playable =
      map < static_cast<unsigned>(kMapCount) && level < static_cast<unsigned>(kLevelsPerMap);
  targetMoney = isOwnLevel() ? ownLevelTarget
                : playable   ? levelTargetMoney(static_cast<int>(map), static_cast<int>(level))
                             : 0u;
  roundMoney = 0;
  roundMoneySecond = 0;
  heldItemCount = 0;
  powerRate = 1.0f;
  valueRate = 1.0f;
  extraTime = 0;
  luckyBag = false;
  fogActive = false;
}

int GameData::getCurrentMap() const {
  for (int map = 1; map < kMapCount; ++map) {
    if (mapProgress[map] < 0) return map - 1;
  }
  return kMapCount - 1;
}

void GameData::buyItemByTypeAndIndex(StoreItemType type, int index) {
  switch (type) {
    case STORE_ITEM_PROP:
      propCount[index] += 1u;
      break;
    case STORE_ITEM_EQUIPMENT:
      carOwned[index] = 1;
      break;
    case STORE_ITEM_EXCHANGE:
      break;
  }
}

int GameData::getEquiptStateByIndex(int index) const {
  if (carOwned[index] == 0) return kEquipStateNotOwned;
  return equippedCar == index ? kEquipStateEquipped : kEquipStateOwned;
}

void GameData::equiptWeaponByIndex(int index) {
  equippedCar = static_cast<unsigned>(index);
}

void GameData::setMusic(bool on, bool inGame) {
  soundOn = on;
  playSoundBG(inGame ? "game_background.mp3" : "menu_bg.mp3");
}

LevelOutcome GameData::judgeLevel() const {
  const unsigned map = currentMap.getValue();
  const unsigned level = currentLevel.getValue();
  const unsigned progress = static_cast<unsigned>(mapProgress[map]);
  const unsigned first = roundMoney.getValue();
  const unsigned second = roundMoneySecond.getValue();
  LevelOutcome outcome;
  outcome.contest = gameMode == kContestMode;
  outcome.nextLevelOpen = level < progress;
  if (outcome.contest) {
    outcome.won = second < first;
    outcome.winner = second < first   ? ContestWinner::FirstPlayer
                     : first < second ? ContestWinner::SecondPlayer
                                      : ContestWinner::Nobody;
    return outcome;
  }
  outcome.won = first >= targetMoney.getValue();
  // A level of the player's own leads to no next level.
  if (isOwnLevel()) {
    outcome.nextLevelOpen = false;
    return outcome;
  }
  if (!outcome.won) return outcome;
  const unsigned score =
      LevelReward::winScore(first, targetMoney.getValue(), static_cast<int>(map));
  outcome.paid = LevelReward::payment(score, level < progress);
  outcome.nextLevelOpen = true;
  return outcome;
}

LevelOutcome GameData::settleLevel() {
  const LevelOutcome outcome = judgeLevel();
  // A level of the player's own pays nothing and opens nothing.
  if (!outcome.contest && outcome.won && !isOwnLevel()) {
    const int map = static_cast<int>(currentMap.getValue());
    const int level = static_cast<int>(currentLevel.getValue());
    money += outcome.paid;
    openLevel(map, level + 1);
    WQEncryptData& best = levelScore[static_cast<std::size_t>(map * kLevelsPerMap + level)];
    best = LevelReward::bestResult(best.getValue(), outcome.paid);
    dataChanged();
  }
  // Whatever the level changed on the way (jewels, a map it opened, the props it used) is kept
  // at its end, won or lost, so a stop before the next save point loses none of it.
  saveData();
  return outcome;
}

PurchaseResult GameData::buyStoreItem(StoreItemType type, int index) {
  if (type == STORE_ITEM_EXCHANGE) return PurchaseResult::NotSoldForGold;
  const unsigned price = static_cast<unsigned>(storePrice[type][static_cast<std::size_t>(index)]);
  if (money < price) return PurchaseResult::NotEnoughGold;
  money -= price;
  buyItemByTypeAndIndex(type, index);
  dataChanged();
  saveData();
  return PurchaseResult::Bought;
}

void GameData::grantGold(int amount) {
  addMoney(amount);
  saveData();
}

void GameData::equipVehicle(int index) {
  equiptWeaponByIndex(index);
  dataChanged();
  saveData();
}

bool GameData::useProp(int index) {
  WQEncryptData& stock = propCount[static_cast<std::size_t>(index)];
  if (stock == 0u) return false;
  stock -= 1u;
  return true;
}

void GameData::openLevel(int map, int level) {
  int& progress = mapProgress[static_cast<std::size_t>(map)];
  if (progress < level) progress = level;
}

void GameData::openMap(int map) {
  openLevel(map, 0);
}

void GameData::collectJewel(int slot) {
  const unsigned map = currentMap.getValue();
  if (gameMode == kContestMode || isOwnLevel() || map >= static_cast<unsigned>(kMapCount) ||
      slot < 0 || slot >= kBijouSlotsPerMap)
    return;
  bijouCollected[map][static_cast<std::size_t>(slot)] = 1;
}

void GameData::chooseMode(int mode) {
  gameMode = mode;
}

void GameData::chooseMap(int map) {
  currentMap = static_cast<unsigned>(map);
}

void GameData::chooseLevel(int level) {
  currentLevel = static_cast<unsigned>(level);
}

void GameData::advanceLevel() {
  currentLevel += 1u;
}

void GameData::endTeaching() {
  needTeaching = false;
}

void GameData::restartTeaching() {
  needTeaching = true;
}

void GameData::prepareTrial(int map, int level, int vehicle, unsigned props) {
  carOwned[static_cast<std::size_t>(vehicle)] = 1;
  equippedCar = static_cast<unsigned>(vehicle);
  for (WQEncryptData& stock : propCount) stock = props;
  openLevel(map, level);
}

void GameData::playOwnLevel(int map, unsigned target) {
  if (!isOwnLevel()) {
    mapBeforeOwnLevel = currentMap.getValue();
    levelBeforeOwnLevel = currentLevel.getValue();
    modeBeforeOwnLevel = gameMode;
  }
  ownLevelTarget = target > 0u ? target : 1u;
  currentMap = static_cast<unsigned>(map);
  currentLevel = 0;
  gameMode = kSingleMode;
}

void GameData::leaveOwnLevel() {
  if (!isOwnLevel()) return;
  ownLevelTarget = 0;
  currentMap = mapBeforeOwnLevel;
  currentLevel = levelBeforeOwnLevel;
  gameMode = modeBeforeOwnLevel;
}

void GameData::saveData() {
  writeEntries();
  ov::SettingsStore& store = settingsStore();
  store.setBool(save_keys::kReservedFlag2, reservedFlag2);
  store.setBool(save_keys::kNeedTeaching, needTeaching);
  writeNumber(store, save_keys::kMoney, money);
  writeNumber(store, save_keys::kEquippedCar, equippedCar);
  // A level of the player's own is no place in the built-in levels: the place before it is kept.
  writeNumber(store, save_keys::kCurrentLevel,
              static_cast<int>(isOwnLevel() ? levelBeforeOwnLevel : currentLevel.getValue()));
  writeNumber(store, save_keys::kCurrentMap,
              static_cast<int>(isOwnLevel() ? mapBeforeOwnLevel : currentMap.getValue()));
  writeNumber(store, save_keys::kGameMode, isOwnLevel() ? modeBeforeOwnLevel : gameMode);
  for (int map = 0; map < kMapCount; ++map) {
    writeNumber(store, familyKey(save_keys::kMapProgressPrefix, map), mapProgress[map]);
  }
  // A current map set out of range by mistake saves the first map's row.
  const unsigned savedMap = currentMap.getValue() < kMapCount ? currentMap.getValue() : 0u;
  writeFamily(store, save_keys::kBijouPrefix, bijouCollected[savedMap]);
  writeFamily(store, save_keys::kCarOwnedPrefix, carOwned);
  writeFamily(store, save_keys::kPropCountPrefix, propCount);
  writeFamily(store, save_keys::kLevelScorePrefix, levelScore);
  store.flush();
}

void GameData::readData() {
  ov::SettingsStore& store = settingsStore();
  LoadRepairs repairs;
  if (!store.getBool(save_keys::kHasSaveFile, false)) {
    if (!holdsSavedGame(store)) {
      // The marker and every default entry go to the disk in one write, so no stop can leave a
      // store with the one and not the others.
      store.setBool(save_keys::kHasSaveFile, true);
      saveData();
      return;
    }
    // A saved game that lost its marker is read as the damaged store it is, not wiped as a first
    // run.
    repairs.note(std::string(save_keys::kHasSaveFile) + " missing");
    store.setBool(save_keys::kHasSaveFile, true);
  }
  WQGameData::readData();
  reservedFlag2 = store.getBool(save_keys::kReservedFlag2, false);
  needTeaching = store.getBool(save_keys::kNeedTeaching, true);
  money = readScrambled(store, save_keys::kMoney, repairs);
  equippedCar = indexInRange(readScrambled(store, save_keys::kEquippedCar, repairs), kVehicleCount,
                             save_keys::kEquippedCar, repairs);
  currentLevel = indexInRange(readScrambled(store, save_keys::kCurrentLevel, repairs),
                              kLevelsPerMap, save_keys::kCurrentLevel, repairs);
  currentMap = indexInRange(readScrambled(store, save_keys::kCurrentMap, repairs), kMapCount,
                            save_keys::kCurrentMap, repairs);
  gameMode = readNumber(store, save_keys::kGameMode, repairs);
  if (gameMode < 0 || gameMode >= kGameModeCount) {
    repairs.note(std::string(save_keys::kGameMode) + " out of range");
    gameMode = 0;
  }
  for (int map = 0; map < kMapCount; ++map) {
    const int lowest = map == 0 ? 0 : kMapLocked;  // the first map is never locked
    const std::string key = familyKey(save_keys::kMapProgressPrefix, map);
    const int stored = readNumber(store, key, repairs);
    mapProgress[map] = std::clamp(stored, lowest, kMapProgressAllPassed);
    if (mapProgress[map] != stored) repairs.note(key + " out of range");
  }
  readFamily(store, save_keys::kBijouPrefix, bijouCollected[currentMap], kFlagLargest, repairs);
  readFamily(store, save_keys::kCarOwnedPrefix, carOwned, kFlagLargest, repairs);
  readFamily(store, save_keys::kPropCountPrefix, propCount, kAnyCount, repairs);
  readFamily(store, save_keys::kLevelScorePrefix, levelScore, kLevelScoreLargest, repairs);
  // The first vehicle is always there to drive, and only an owned one can be driven.
  if (carOwned[0].getValue() != 1) {
    repairs.note(familyKey(save_keys::kCarOwnedPrefix, 0) + " not owned");
    carOwned[0] = 1;
  }
  if (carOwned[equippedCar.getValue()].getValue() != 1) {
    repairs.note(std::string(save_keys::kEquippedCar) + " not owned");
    equippedCar = 0;
  }
  if (repairs.count() > 0) {
    store.keepDamagedCopy(repairs.summary());
    saveData();
  }
}

// All progress of the player and the values of the level being played, in one object that every
// screen reads. Gold, progress and ownership change only through the verbs below, which hold the
// rules, notify the listeners once and save once. Numbers the player sees are held scrambled.
//
// Indices: map 0-3, level 0-22, level slot = map * 23 + level, prop 0-4, vehicle 0-5.
#pragma once

#include <array>

#include "data/GameMode.h"
#include "data/LevelOutcome.h"
#include "data/LevelTargets.h"
#include "data/PropType.h"
#include "data/PurchaseResult.h"
#include "data/StoreCatalogue.h"
#include "data/StoreItemType.h"
#include "data/WQEncryptData.h"
#include "data/WQGameData.h"
#include "engine/base/InstanceSlot.h"

inline constexpr int kBijouSlotsPerMap = 8;
// The stored format keeps 110 score slots; slots past the 92 levels are kept but never used.
inline constexpr int kLevelScoreSlots = 110;

// Equipment states of getEquiptStateByIndex.
inline constexpr int kEquipStateEquipped = 0;
inline constexpr int kEquipStateOwned = 1;
inline constexpr int kEquipStateNotOwned = 2;

// A new game's stock of every prop, from the props' table.
constexpr std::array<WQEncryptData, kPropCount> startingPropStock() {
  std::array<WQEncryptData, kPropCount> stock{};
  for (std::size_t i = 0; i < stock.size(); ++i) stock[i] = kProps[i].startingStock;
  return stock;
}

class GameData final : public WQGameData {
 public:
  // The one game data object; the first call creates it with the defaults and loads the store.
  static GameData* getInstance();
  // Destroys the object; the next getInstance() creates and loads a new one.
  static void releaseInstance();

  // Adds `amount` (negative takes away, wrapping like unsigned arithmetic), then notifies.
  void addMoney(int amount);
  // Sets the per-level fields for the current map and level.
  void resetLevelData();
  // The last unlocked map: one before the first locked map among 1-3, else 3.
  int getCurrentMap() const;
  // Adds a prop or vehicle to the stock; gold is not touched, nobody is notified.
  void buyItemByTypeAndIndex(StoreItemType type, int index);
  // kEquipStateEquipped, kEquipStateOwned or kEquipStateNotOwned for vehicle `index`.
  int getEquiptStateByIndex(int index) const;
  // Equips vehicle `index` (owned or not); the caller saves and notifies.
  void equiptWeaponByIndex(int index);
  // Sets the audio switch and restarts the game's or the menu's music accordingly.
  void setMusic(bool on, bool inGame);

  // The verdict on the level just played, from its money and target; changes nothing.
  LevelOutcome judgeLevel() const;
  // Ends the level just played: judges it and, on a win in single or co-operative mode, pays the
  // gold, opens the next level and keeps the best result, then notifies. A loss, a contest or a
  // level of the player's own changes nothing. Every end saves once, so what the level changed reaches the disk.
  LevelOutcome settleLevel();
  // Buys one store item for its gold price: takes the price, adds the item to the stock,
  // notifies and saves. Refused with the reason, nothing changed, when it cannot be bought.
  PurchaseResult buyStoreItem(StoreItemType type, int index);
  // Adds gold (a reward, a gold pack), notifies and saves, so no stop can lose it.
  void grantGold(int amount);
  // Equips vehicle `index`, notifies and saves.
  void equipVehicle(int index);
  // Takes one of prop `index` out of the stock for use; false, nothing changed, when none is
  // left. The prop's effect notifies; the stock reaches the store at the level's end.
  bool useProp(int index);
  // Lets `level` of `map` be played: the map's progress is raised to it, never lowered. Reaches
  // the store at the next save point (the level's end).
  void openLevel(int map, int level);
  // Opens a locked map at its first level. Reaches the store at the next save point (the
  // level's end).
  void openMap(int map);
  // Marks jewel `slot` (0-7) of the current map collected; a contest collects none, and a slot
  // or map outside the tables changes nothing. Reaches the store at the level's end.
  void collectJewel(int slot);
  // The player's choices on the way to a level: the game mode, the map, the level of the current
  // map, taken as given. Each reaches the store at the next save point.
  void chooseMode(int mode);
  void chooseMap(int map);
  void chooseLevel(int level);
  // Moves on from the level just played to the next one of the same map.
  void advanceLevel();
  // The teaching of a first level: ended once it has been shown, started again from the help
  // panel. Reaches the store at the next save point.
  void endTeaching();
  void restartTeaching();
  // Readies a trial run that is never saved: vehicle `vehicle` owned and equipped, `props` of
  // every prop in stock and `level` of `map` open.
  void prepareTrial(int map, int level, int vehicle, unsigned props);
  // Plays a level of the player's own on `map` with its own target, single player: until
  // leaveOwnLevel() its end pays nothing, opens nothing and keeps no result, and its jewels are
  // not collected. The map, level and mode in play before are kept and come back on leaving.
  void playOwnLevel(int map, unsigned target);
  void leaveOwnLevel();
  bool isOwnLevel() const { return ownLevelTarget > 0u; }

  // Writes every entry of the saved game and flushes once.
  void saveData() override;
  // Loads the saved game, or writes the defaults on the very first run.
  void readData() override;

  // Saved progress.
  std::array<int, kMapCount> mapProgress = {0, -1, -1, -1};
  WQEncryptData money = 200;
  std::array<std::array<WQEncryptData, kBijouSlotsPerMap>, kMapCount> bijouCollected{};
  std::array<WQEncryptData, kVehicleCount> carOwned = {1, 0, 0, 0, 0, 0};
  std::array<WQEncryptData, kPropCount> propCount = startingPropStock();
  std::array<WQEncryptData, kLevelScoreSlots> levelScore{};
  WQEncryptData equippedCar = 0;
  WQEncryptData currentMap = 0;
  int gameMode = 0;
  WQEncryptData currentLevel = 0;
  bool needTeaching = true;
  bool reservedFlag2 = false;

  // The level being played (never saved).
  WQEncryptData targetMoney = 0;
  WQEncryptData roundMoney = 0;
  WQEncryptData roundMoneySecond = 0;
  WQEncryptData extraTime = 0;
  int heldItemCount = 0;
  float powerRate = 1.0f;
  float valueRate = 1.0f;
  bool luckyBag = false;
  bool fogActive = false;

 private:
  friend class ov::InstanceSlot<GameData>;
  GameData() = default;

  // A level of the player's own (the target it asks for; 0 for the built-in levels) and what
  // was in play when it began.
  unsigned ownLevelTarget = 0;
  unsigned mapBeforeOwnLevel = 0;
  unsigned levelBeforeOwnLevel = 0;
  int modeBeforeOwnLevel = 0;
  ~GameData() = default;
};

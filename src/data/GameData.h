// All progress of the player and the values of the level being played, in one object that every
// screen reads and writes directly. Numbers the player sees are held scrambled.
//
// Indices: map 0-3, level 0-22, level slot = map * 23 + level, prop 0-4, vehicle 0-5.
#pragma once

#include <array>

#include "data/LevelTargets.h"
#include "data/PropType.h"
#include "data/StoreCatalogue.h"
#include "data/StoreItemType.h"
#include "data/WQEncryptData.h"
#include "data/WQGameData.h"
#include "engine/base/InstanceSlot.h"

inline constexpr int kBijouSlotsPerMap = 8;
// The stored format keeps 110 score slots; slots past the 92 levels are kept but never used.
inline constexpr int kLevelScoreSlots = 110;
inline constexpr int kGameModeCount = 3;  // single, co-operative, contest (PK)

// Equipment states of getEquiptStateByIndex.
inline constexpr int kEquipStateEquipped = 0;
inline constexpr int kEquipStateOwned = 1;
inline constexpr int kEquipStateNotOwned = 2;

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

  // Writes every entry of the saved game and flushes.
  void saveData() override;
  // Loads the saved game, or writes the defaults on the very first run.
  void readData() override;

  // Saved progress.
  std::array<int, kMapCount> mapProgress = {0, -1, -1, -1};
  WQEncryptData money = 200;
  std::array<std::array<WQEncryptData, kBijouSlotsPerMap>, kMapCount> bijouCollected{};
  std::array<WQEncryptData, kVehicleCount> carOwned = {1, 0, 0, 0, 0, 0};
  std::array<WQEncryptData, kPropCount> propCount = {4, 4, 4, 4, 4};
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
  ~GameData() = default;
};

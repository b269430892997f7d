// Builders of a test's game data, on the data rung of the fixture ladder: they set a saved value
// straight, as a game saved earlier would hold it, where no verb of the game sets it that way
// (the verbs keep the game's rules, a test needs its starting point). Tests call these and the
// verbs; nothing else in the tests writes the game data's saved fields.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "data/GameData.h"

namespace ovtest {

inline void setGold(unsigned gold) {
  GameData::getInstance()->money = gold;
}

// Every map's progress: the highest open level, -1 for a locked map.
inline void setMapProgress(const std::array<int, kMapCount>& progress) {
  GameData::getInstance()->mapProgress = progress;
}
inline void setMapProgress(int map, int level) {
  GameData::getInstance()->mapProgress[static_cast<std::size_t>(map)] = level;
}

inline void setPropStock(int prop, unsigned count) {
  GameData::getInstance()->propCount[static_cast<std::size_t>(prop)] = count;
}

inline void setBestResult(int levelSlot, unsigned best) {
  GameData::getInstance()->levelScore[static_cast<std::size_t>(levelSlot)] = best;
}

// Jewel slots 0 to 7 of a map collected, whatever the current map and mode.
inline void setJewelsCollected(int map, std::initializer_list<int> slots) {
  for (int slot : slots) {
    GameData::getInstance()
        ->bijouCollected[static_cast<std::size_t>(map)][static_cast<std::size_t>(slot)] = 1;
  }
}
inline void clearJewels(int map) {
  GameData::getInstance()->bijouCollected[static_cast<std::size_t>(map)] = {};
}

inline void setVehicleOwned(int vehicle, bool owned) {
  GameData::getInstance()->carOwned[static_cast<std::size_t>(vehicle)] = owned ? 1u : 0u;
}

// The saved entries no screen uses, kept so a store round-trips whole.
inline void setReservedValues(bool flag2, int number) {
  GameData::getInstance()->reservedFlag2 = flag2;
  GameData::getInstance()->reservedNumber = number;
}

// The audio switch alone, without the music that setMusic() starts.
inline void setSoundOn(bool on) {
  GameData::getInstance()->soundOn = on;
}

}  // namespace ovtest

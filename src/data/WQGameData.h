// The in-house library's part of the game data: who listens for changes, the one audio switch,
// the rated flag and the player's identity, with their part of the saved store.
#pragma once

#include <string>
#include <vector>

#include "data/WQDataChangeListener.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace ov {
class SettingsStore;
}

class WQGameData {
 public:
  // The identity a save without one gets. No host reports a real device identifier or player
  // name, so the platform layer answers with these too.
  static constexpr const char* kDefaultMachineId = "xx-xx";
  static constexpr const char* kDefaultPlayerName = "kestrun";

  // One registration. Listeners that are engine objects are kept alive by `hold` while they are
  // registered, so a change never reaches a listener that has already been destroyed.
  struct ListenerEntry {
    WQDataChangeListener* listener = nullptr;
    ov::RefPtr<ov::Ref> hold;
  };

  // Registers `listener` after calling its handler once, so it shows the current data at once.
  // Registering twice makes it called twice per change.
  void addAListener(WQDataChangeListener* listener);
  // Drops the first registration of `listener`; an unknown listener is ignored.
  void removeAListener(WQDataChangeListener* listener);

  // Sets `rated` and saves.
  virtual void ratedGame();
  // Calls every registered listener, in registration order, over the list as it is now.
  virtual void dataChanged();
  // Writes the library's entries to the settings store and flushes.
  virtual void saveData();
  // Reads the library's entries; fills an empty identity with the defaults.
  virtual void readData();
  // Plays an effect once when the audio switch is on.
  virtual void playSoundEffect(const char* file);
  // Stops the music that plays and, when the audio switch is on, loops `file` instead.
  virtual void playSoundBG(const char* file);

  std::vector<ListenerEntry> listeners;

  // Saved with the game data.
  bool soundOn = true;
  bool rated = false;
  bool reservedFlag = false;
  int reservedNumber = 0;
  std::string machineId;
  std::string playerName;

 protected:
  WQGameData() = default;
  // Not virtual: the one instance is always destroyed as the derived game data.
  ~WQGameData() = default;

  // The store the game data live in.
  static ov::SettingsStore& settingsStore();
  // Writes the library's entries to the store without flushing, for a save that flushes once
  // with its own entries.
  void writeEntries() const;
};

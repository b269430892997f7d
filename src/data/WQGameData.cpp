// The library half of the game data. The registry copies the list (and its references) before
// dispatching, so a handler may register or unregister listeners, itself included, without
// disturbing the walk or destroying an object that is still to be called.
#include "data/WQGameData.h"

#include <algorithm>

#include "data/GameDataKeys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/SettingsStore.h"

ov::SettingsStore& WQGameData::settingsStore() {
  return *ov::SettingsStore::getInstance();
}

// The handler runs before the entry is stored, so a dataChanged() triggered from inside that first
// call does not reach the newcomer through this registration.
void WQGameData::addAListener(WQDataChangeListener* listener) {
  if (listener == nullptr) return;
  listener->datachangeHandler();
  // For a listener that is no ov::Ref the cast gives null and `hold` keeps nothing alive. Such a
  // listener has to be removed by its owner before it is destroyed, or the next dataChanged()
  // calls through a dangling pointer.
  listeners.push_back({listener, dynamic_cast<ov::Ref*>(listener)});
}

void WQGameData::removeAListener(WQDataChangeListener* listener) {
  const auto found =
      std::find_if(listeners.begin(), listeners.end(),
                   [listener](const ListenerEntry& entry) { return entry.listener == listener; });
  if (found != listeners.end()) listeners.erase(found);
}

void WQGameData::ratedGame() {
  rated = true;
  saveData();
}

void WQGameData::dataChanged() {
  // A listener removed during the walk is still called in this round, and one added during it
  // waits for the next.
  const std::vector<ListenerEntry> snapshot = listeners;
  for (const ListenerEntry& entry : snapshot) entry.listener->datachangeHandler();
}

void WQGameData::saveData() {
  writeEntries();
  settingsStore().flush();
}

void WQGameData::writeEntries() const {
  ov::SettingsStore& store = settingsStore();
  store.setBool(save_keys::kSoundOn, soundOn);
  store.setBool(save_keys::kRated, rated);
  store.setBool(save_keys::kReservedFlag, reservedFlag);
  store.setInt(save_keys::kReservedNumber, reservedNumber);
  store.setString(save_keys::kMachineId, machineId);
  store.setString(save_keys::kPlayerName, playerName);
}

void WQGameData::readData() {
  const ov::SettingsStore& store = settingsStore();
  machineId = store.getString(save_keys::kMachineId);
  playerName = store.getString(save_keys::kPlayerName);
  // The defaults are set in memory only and reach the store with the next writeEntries(). The keys
  // read here must stay the ones written there.
  if (machineId.empty()) machineId = kDefaultMachineId;
  if (playerName.empty()) playerName = kDefaultPlayerName;
  reservedNumber = store.getInt(save_keys::kReservedNumber);
  soundOn = store.getBool(save_keys::kSoundOn, true);
  rated = store.getBool(save_keys::kRated, false);
  reservedFlag = store.getBool(save_keys::kReservedFlag, false);
}

void WQGameData::playSoundEffect(const char* file) {
  if (!soundOn || file == nullptr) return;
  ov::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void WQGameData::playSoundBG(const char* file) {
  ov::AudioEngine* audio = ov::AudioEngine::getInstance();
  // Stopping comes before the test of the switch, so a call with the sound off, or with a null
  // file, leaves silence. The file name is not compared, so asking for the music already playing
  // stops it and starts it again.
  if (audio->isBackgroundMusicPlaying()) audio->stopBackgroundMusic(false);
  if (soundOn && file != nullptr) audio->playBackgroundMusic(file, true);
}

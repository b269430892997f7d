// One state for the whole program, reset with the other services.
#include "lib/options/CurrentOptions.h"

#include <utility>

#include "engine/audio/AudioEngine.h"
#include "engine/platform/SystemLanguage.h"
#include "lib/text/DeviceLanguage.h"
#include "lib/text/WQTextManager.h"

namespace {

struct State {
  PlayerOptions options;
  CurrentOptions::Saver saver;
};

// The static is built on the first call, so the options are ready however early another file asks
// for them.
State& state() {
  static State current;
  return current;
}

// Maps 0..100 to 0..1, so 50 gives 0.5; dividing the ints themselves would give 0 for every level
// below 100.
float level(int volume) {
  return static_cast<float>(volume) / static_cast<float>(PlayerOptions::kMaxVolume);
}

}  // namespace

const PlayerOptions& CurrentOptions::get() {
  return state().options;
}

void CurrentOptions::install(const PlayerOptions& options) {
  state().options = options;
}

void CurrentOptions::applySound() {
  ov::AudioEngine* audio = ov::AudioEngine::getInstance();
  audio->setMusicVolume(level(state().options.musicVolume));
  audio->setEffectsVolume(level(state().options.effectsVolume));
}

bool CurrentOptions::change(const PlayerOptions& options) {
  // Compared with the code in force before the override below changes it; an empty language counts
  // as no change.
  const bool languageChanged =
      !options.language.empty() && options.language != DeviceLanguage::code();
  state().options = options;
  applySound();
  if (languageChanged) {
    // The override comes before the release, because the next text manager picks its file by the
    // language in force when it loads.
    ov::setLanguageOverride(options.language);
    WQTextManager::releaseInstance();
  }
  // Calling an empty std::function throws, so having no saver must be tested.
  if (state().saver) state().saver(options);
  return languageChanged;
}

void CurrentOptions::setSaver(Saver saver) {
  state().saver = std::move(saver);
}

void CurrentOptions::reset() {
  state() = State{};
}

// The null device's bookkeeping and its call log.
#include "engine/audio/NullAudioDevice.h"

#include <cstdio>

namespace ov {
namespace {

// The leading space lets playEffect append settings one after another, and %g drops trailing
// zeros: pan -0.5 becomes " pan=-0.5" and gain 1.0 would become " gain=1".
std::string formatSetting(const char* name, float value) {
  char text[48];
  std::snprintf(text, sizeof text, " %s=%g", name, static_cast<double>(value));
  return text;
}

}  // namespace

void NullAudioDevice::playMusic(const AudioFile& file, bool loop) {
  calls_.push_back("playBackgroundMusic " + file.name + (loop ? " loop" : ""));
  // A missing file plays nothing, as on a real device.
  musicPlaying_ = !file.path.empty();
  // New music starts unpaused even when the music before it was paused.
  musicPaused_ = false;
}

void NullAudioDevice::stopMusic(bool releaseData) {
  calls_.push_back(releaseData ? "stopBackgroundMusic release" : "stopBackgroundMusic");
  musicPlaying_ = false;
  musicPaused_ = false;
}

void NullAudioDevice::pauseMusic() {
  calls_.push_back("pauseBackgroundMusic");
  // Pausing takes hold only while music plays, so the paused flag is never set without the playing
  // flag.
  musicPaused_ = musicPlaying_;
}

void NullAudioDevice::resumeMusic() {
  calls_.push_back("resumeBackgroundMusic");
  musicPaused_ = false;
}

void NullAudioDevice::setMusicVolume(float volume) {
  char text[48];
  std::snprintf(text, sizeof text, "musicVolume %g", static_cast<double>(volume));
  calls_.push_back(text);
}

// Compares with a default-constructed EffectSettings, so the log follows the defaults if they
// change. The settings come in a fixed order (loop, pitch, pan, gain), which recorded lines depend
// on.
unsigned NullAudioDevice::playEffect(const AudioFile& file, const EffectSettings& settings) {
  const EffectSettings defaults;
  std::string call = "playEffect " + file.name;
  if (settings.loop) call += " loop";
  if (settings.pitch != defaults.pitch) call += formatSetting("pitch", settings.pitch);
  if (settings.pan != defaults.pan) call += formatSetting("pan", settings.pan);
  if (settings.gain != defaults.gain) call += formatSetting("gain", settings.gain);
  calls_.push_back(std::move(call));
  // A missing file is still logged above but uses up no id; ids count from 1, which leaves 0 to
  // mean that nothing started.
  return file.path.empty() ? 0 : ++lastEffectId_;
}

void NullAudioDevice::stopEffect(unsigned id) {
  calls_.push_back("stopEffect " + std::to_string(id));
}

void NullAudioDevice::preloadEffect(const AudioFile& file) {
  calls_.push_back("preloadEffect " + file.name);
}

void NullAudioDevice::pauseAllEffects() {
  calls_.push_back("pauseAllEffects");
}

void NullAudioDevice::resumeAllEffects() {
  calls_.push_back("resumeAllEffects");
}

void NullAudioDevice::stopAllEffects() {
  calls_.push_back("stopAllEffects");
}

}  // namespace ov

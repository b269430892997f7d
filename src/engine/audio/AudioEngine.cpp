// The audio engine: resolves sound names through the resource search paths, reports a missing
// file once by name, and hands the rest to its device.
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/InstanceSlot.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "audio";

// Chosen before the engine is made, so it outlives any one engine.
bool& useNullDeviceSetting() {
  static bool useNull = false;
  return useNull;
}

AudioFile resolve(const std::string& name) {
  std::string path = FileUtils::getInstance()->fullPathForFilename(name);
  // A missing file still yields an AudioFile, with an empty path, so the device is asked in any
  // case and can tell that there is nothing to load.
  if (path.empty()) logErrorOnce(kLog, "missing sound " + name);
  return {name, std::move(path)};
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
  return InstanceSlot<AudioEngine>::get([] {
    std::unique_ptr<AudioDevice> device;
    if (!useNullDeviceSetting()) device = MixerAudioDevice::open();
    // open() gives null when the sound card cannot be used, so both cases lead here and the game's
    // engine has a device either way; the methods below use device_ unchecked.
    if (!device) device = std::make_unique<NullAudioDevice>();
    return new AudioEngine(std::move(device));
  });
}

void AudioEngine::destroyInstance() {
  InstanceSlot<AudioEngine>::reset();
}

void AudioEngine::useNullDevice(bool useNull) {
  // Read in getInstance() when an engine is made; one that exists keeps its device.
  useNullDeviceSetting() = useNull;
}

AudioEngine::AudioEngine(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

// Defined here, where AudioDevice is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
AudioEngine::~AudioEngine() = default;

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  device_->playMusic(resolve(file), loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
  device_->stopMusic(releaseData);
}

void AudioEngine::pauseBackgroundMusic() {
  device_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
  device_->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
  return device_->isMusicPlaying();
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                 float gain) {
  // The effects' level is multiplied in once, at the start: gain 0.5 at level 0.5 reaches the
  // device as 0.25. The product is not clamped here.
  return device_->playEffect(resolve(file),
                             EffectSettings{loop, pitch, pan, gain * effectsVolume_});
}

void AudioEngine::setMusicVolume(float volume) {
  // Clamped before it is stored, so musicVolume() reports the level the device was given; 1.7
  // becomes 1.
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  device_->setMusicVolume(musicVolume_);
}

void AudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioEngine::stopEffect(unsigned id) {
  device_->stopEffect(id);
}

void AudioEngine::preloadEffect(const std::string& file) {
  // Resolves the name just as playEffect does, so both reach the device with the same path, which
  // the mixer device uses as its cache key.
  device_->preloadEffect(resolve(file));
}

void AudioEngine::pauseAllEffects() {
  device_->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
  device_->resumeAllEffects();
}

void AudioEngine::stopAllEffects() {
  device_->stopAllEffects();
}

const std::vector<std::string>& AudioEngine::recordedCalls() const {
  return device_->recordedCalls();
}

void AudioEngine::clearRecordedCalls() {
  device_->clearRecordedCalls();
}

}  // namespace ov

// The audio engine: resolves sound names through the resource search paths, reports a missing
// file once by name, and hands the rest to its device.
#include "engine/audio/AudioEngine.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "audio";

struct GameAudio {
  bool useNullDevice = false;
  std::unique_ptr<AudioEngine> engine;
};

GameAudio& gameAudio() {
  static GameAudio state;
  return state;
}

AudioFile resolve(const std::string& name) {
  std::string path = FileUtils::getInstance()->fullPathForFilename(name);
  if (path.empty()) logErrorOnce(kLog, "missing sound " + name);
  return {name, std::move(path)};
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
  GameAudio& game = gameAudio();
  if (!game.engine) {
    std::unique_ptr<AudioDevice> device;
    if (!game.useNullDevice) device = MixerAudioDevice::open();
    if (!device) device = std::make_unique<NullAudioDevice>();
    game.engine = std::make_unique<AudioEngine>(std::move(device));
  }
  return game.engine.get();
}

void AudioEngine::destroyInstance() {
  gameAudio().engine.reset();
}

void AudioEngine::useNullDevice(bool useNull) {
  gameAudio().useNullDevice = useNull;
}

AudioEngine::AudioEngine(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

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
  return device_->playEffect(resolve(file), EffectSettings{loop, pitch, pan, gain});
}

void AudioEngine::stopEffect(unsigned id) {
  device_->stopEffect(id);
}

void AudioEngine::preloadEffect(const std::string& file) {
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

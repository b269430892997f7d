// The audio engine: one background music track and any number of sound effects, on SDL2_mixer.
// Without a sound card (or in headless mode) a null device stands in and records every call, so
// tests can check what was asked.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ov {

class AudioDevice;

class AudioEngine {
 public:
  static AudioEngine* getInstance();
  static void destroyInstance();

  // Chooses the null device for the game's engine (call before the first getInstance()).
  static void useNullDevice(bool useNull);

  void playBackgroundMusic(const std::string& file, bool loop = true);
  // Stops the music; its data stays loaded unless releaseData is set.
  void stopBackgroundMusic(bool releaseData = false);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  bool isBackgroundMusicPlaying() const;

  // Plays an effect once (or looped); returns an id for stopEffect, 0 when it could not play.
  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                      float pan = 0.0f, float gain = 1.0f);
  void stopEffect(unsigned id);
  void preloadEffect(const std::string& file);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();

  // What the null device was asked, one line per call ("playEffect button.wav"); empty on a
  // real device.
  const std::vector<std::string>& recordedCalls() const;
  void clearRecordedCalls();

  explicit AudioEngine(std::unique_ptr<AudioDevice> device);
  ~AudioEngine();

 private:
  std::unique_ptr<AudioDevice> device_;
};

}  // namespace ov

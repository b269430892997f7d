// The audio engine: one background music track and any number of sound effects, on SDL2_mixer
// (WAV and MP3). Without a sound card (or in headless mode) a null device stands in and records
// every call, so tests can check what was asked. Sound names are resource names, found through
// FileUtils' search paths; a missing file is logged once by name and plays nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ov {

class AudioDevice;

class AudioEngine {
 public:
  // The game's engine: the sound card, or the null device when useNullDevice(true) was called or
  // the sound card could not be opened.
  static AudioEngine* getInstance();
  static void destroyInstance();

  // Chooses the null device for the game's engine (call before the first getInstance()).
  static void useNullDevice(bool useNull);

  // Starts the track from its beginning, replacing the one playing.
  void playBackgroundMusic(const std::string& file, bool loop = true);
  // Stops the music; its data stays loaded unless releaseData is set.
  void stopBackgroundMusic(bool releaseData = false);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  // True while music plays and is not paused.
  bool isBackgroundMusicPlaying() const;

  // Plays an effect once (or looped); returns an id for stopEffect, 0 when it could not play.
  // pan runs from -1 (left) to 1 (right), gain from 0 to 1. SDL_mixer cannot change pitch: the
  // sound card ignores it (the null device records it).
  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                      float pan = 0.0f, float gain = 1.0f);
  // Stops that effect if it is still playing.
  void stopEffect(unsigned id);
  // Decodes the effect now so its first play does not wait for the file.
  void preloadEffect(const std::string& file);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();

  // The player's two levels, each from 0 (silent) to 1 (as recorded). The music's applies at
  // once to the track playing; the effects' scales every effect played from then on.
  void setMusicVolume(float volume);
  void setEffectsVolume(float volume);
  float musicVolume() const { return musicVolume_; }
  float effectsVolume() const { return effectsVolume_; }

  // What the null device was asked, one line per call ("playEffect button.wav"; a looped or
  // non-default effect adds " loop", " pitch=1.5", " pan=-0.5", " gain=0.25" (the gain after
  // the effects' volume); music lines are "playBackgroundMusic menu_bg.mp3 loop",
  // "stopBackgroundMusic", "pauseBackgroundMusic", "musicVolume 0.5", ...); empty on a real
  // device.
  const std::vector<std::string>& recordedCalls() const;
  void clearRecordedCalls();

  // An engine on the given device, which it owns.
  explicit AudioEngine(std::unique_ptr<AudioDevice> device);
  ~AudioEngine();

 private:
  std::unique_ptr<AudioDevice> device_;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
};

}  // namespace ov

// What the audio engine asks of a sound output: the SDL_mixer device, or the null device that
// stands in without a sound card and records the calls.
#pragma once

#include <string>
#include <vector>

namespace ov {

// A sound as the game named it and where it was found; path is empty when no search path holds
// it (the engine has logged that).
struct AudioFile {
  std::string name;
  std::string path;
};

struct EffectSettings {
  bool loop = false;
  float pitch = 1.0f;  // playback speed factor
  float pan = 0.0f;    // -1 left, 0 centre, 1 right
  float gain = 1.0f;   // 0 silent, 1 full volume
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual void playMusic(const AudioFile& file, bool loop) = 0;
  virtual void stopMusic(bool releaseData) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  // Playing and not paused.
  virtual bool isMusicPlaying() const = 0;
  // The music's level from 0 to 1, for the track playing and the next ones.
  virtual void setMusicVolume(float volume) = 0;

  // An id for stopEffect, 0 when the effect could not play.
  virtual unsigned playEffect(const AudioFile& file, const EffectSettings& settings) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void preloadEffect(const AudioFile& file) = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void stopAllEffects() = 0;

  // The calls a recording device was asked, one line each; empty for a real device.
  virtual const std::vector<std::string>& recordedCalls() const;
  virtual void clearRecordedCalls() {}
};

}  // namespace ov

// The sound card through SDL2_mixer: one music stream (WAV or MP3) and a pool of effect
// channels. Decoded data stay cached by path until the device closes (music also until
// stopMusic asks to release it). SDL_mixer cannot change pitch, so pitch is ignored here.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace ov {

class MixerAudioDevice : public AudioDevice {
 public:
  // Opens the default output; null (and logged) when there is no usable sound device.
  static std::unique_ptr<MixerAudioDevice> open();
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  void playMusic(const AudioFile& file, bool loop) override;
  void stopMusic(bool releaseData) override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override;
  void setMusicVolume(float volume) override;

  unsigned playEffect(const AudioFile& file, const EffectSettings& settings) override;
  void stopEffect(unsigned id) override;
  void preloadEffect(const AudioFile& file) override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void stopAllEffects() override;

 private:
  struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  };

  MixerAudioDevice();
  Mix_Music* music(const AudioFile& file);
  Mix_Chunk* chunk(const AudioFile& file);
  // The channel playing the effect with this id, or -1 when it has ended.
  int channelOf(unsigned id) const;

  std::map<std::string, std::unique_ptr<Mix_Music, MusicDeleter>> music_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
  std::string currentMusicPath_;
  std::vector<unsigned> effectOnChannel_;
  unsigned lastEffectId_ = 0;
};

}  // namespace ov

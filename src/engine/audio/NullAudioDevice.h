// The silent device: keeps the music state a real device would report and records every call
// ("playEffect button.wav pan=-0.5"), so headless runs and tests can check what was asked.
#pragma once

#include "engine/audio/AudioDevice.h"

namespace ov {

class NullAudioDevice : public AudioDevice {
 public:
  void playMusic(const AudioFile& file, bool loop) override;
  void stopMusic(bool releaseData) override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override { return musicPlaying_ && !musicPaused_; }
  // Records "musicVolume 0.5".
  void setMusicVolume(float volume) override;

  // Records the name, then "loop" and the settings that differ from the defaults.
  unsigned playEffect(const AudioFile& file, const EffectSettings& settings) override;
  void stopEffect(unsigned id) override;
  void preloadEffect(const AudioFile& file) override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void stopAllEffects() override;

  const std::vector<std::string>& recordedCalls() const override { return calls_; }
  void clearRecordedCalls() override { calls_.clear(); }

 private:
  std::vector<std::string> calls_;
  bool musicPlaying_ = false;
  bool musicPaused_ = false;
  unsigned lastEffectId_ = 0;
};

}  // namespace ov

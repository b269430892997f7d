// The audio engine on the null device (the calls it records, the music state) and on SDL_mixer
// with SDL's dummy output (real WAV and MP3 decoding, effect ids, damaged files).
#include <gtest/gtest.h>
#include <lame/lame.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "support/ScratchFolder.h"
#include "support/ServiceReset.h"

namespace {

using Calls = std::vector<std::string>;

void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

constexpr std::uint32_t kRate = 22050;

std::vector<std::int16_t> sineTone(double seconds) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<std::int16_t>(3000 * std::sin(i * 2 * M_PI * 440 / kRate));
  }
  return samples;
}

// A mono 16-bit PCM WAV of a quiet sine tone.
std::string sineWav(double seconds) {
  const std::vector<std::int16_t> tone = sineTone(seconds);
  const std::uint32_t rate = kRate;
  const auto samples = static_cast<std::uint32_t>(tone.size());
  std::string wav = "RIFF";
  appendLittleEndian(wav, 36 + samples * 2, 4);
  wav += "WAVEfmt ";
  appendLittleEndian(wav, 16, 4);
  appendLittleEndian(wav, 1, 2);  // PCM
  appendLittleEndian(wav, 1, 2);  // mono
  appendLittleEndian(wav, rate, 4);
  appendLittleEndian(wav, rate * 2, 4);
  appendLittleEndian(wav, 2, 2);
  appendLittleEndian(wav, 16, 2);
  wav += "data";
  appendLittleEndian(wav, samples * 2, 4);
  for (std::int16_t sample : tone) appendLittleEndian(wav, static_cast<std::uint16_t>(sample), 2);
  return wav;
}

// The same tone as an MP3, encoded with LAME.
std::string sineMp3(double seconds) {
  std::vector<std::int16_t> tone = sineTone(seconds);
  lame_t encoder = lame_init();
  lame_set_in_samplerate(encoder, kRate);
  lame_set_num_channels(encoder, 1);
  lame_set_mode(encoder, MONO);
  lame_set_brate(encoder, 64);
  std::vector<unsigned char> mp3(tone.size() * 5 / 4 + 7200);
  int bytes = -1;
  if (lame_init_params(encoder) == 0) {
    bytes = lame_encode_buffer(encoder, tone.data(), tone.data(), static_cast<int>(tone.size()),
                               mp3.data(), static_cast<int>(mp3.size()));
    if (bytes >= 0) {
      int tail =
          lame_encode_flush(encoder, mp3.data() + bytes, static_cast<int>(mp3.size()) - bytes);
      bytes = tail >= 0 ? bytes + tail : -1;
    }
  }
  lame_close(encoder);
  return bytes > 0 ? std::string(reinterpret_cast<const char*>(mp3.data()),
                                 static_cast<std::size_t>(bytes))
                   : std::string();
}

class AudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"button.wav", "tone.wav"}) {
      std::ofstream(scratch.path() + name, std::ios::binary) << sineWav(0.5);
    }
    std::ofstream(scratch.path() + "menu_bg.mp3", std::ios::binary) << sineMp3(1.0);
    std::ofstream(scratch.path() + "damaged.wav", std::ios::binary) << "RIFF, but not really";
    ov::FileUtils::getInstance()->setSearchPaths({scratch.path()});
    ov::setLogSink([this](ov::LogLevel, std::string_view line) { logLines.emplace_back(line); });
  }
  void TearDown() override {
    ov::setLogSink({});
    ovtest::resetServices();
    ov::AudioEngine::useNullDevice(false);
  }

  int logLinesMentioning(const std::string& text) const {
    int count = 0;
    for (const std::string& line : logLines) count += line.find(text) != std::string::npos;
    return count;
  }

  ovtest::ScratchFolder scratch;
  std::vector<std::string> logLines;
  ov::AudioEngine null{std::make_unique<ov::NullAudioDevice>()};
};

TEST_F(AudioEngineTest, NullDeviceMusicStateFollowsPlayPauseResumeAndStop) {
  null.playBackgroundMusic("menu_bg.mp3");
  EXPECT_TRUE(null.isBackgroundMusicPlaying());
  null.pauseBackgroundMusic();
  EXPECT_FALSE(null.isBackgroundMusicPlaying());
  null.resumeBackgroundMusic();
  EXPECT_TRUE(null.isBackgroundMusicPlaying());
  null.stopBackgroundMusic();
  EXPECT_FALSE(null.isBackgroundMusicPlaying());
  null.resumeBackgroundMusic();
  EXPECT_FALSE(null.isBackgroundMusicPlaying()) << "resuming stopped music must not start it";
  null.playBackgroundMusic("menu_bg.mp3", false);
  null.stopBackgroundMusic(true);

  EXPECT_EQ(null.recordedCalls(),
            (Calls{"playBackgroundMusic menu_bg.mp3 loop", "pauseBackgroundMusic",
                   "resumeBackgroundMusic", "stopBackgroundMusic", "resumeBackgroundMusic",
                   "playBackgroundMusic menu_bg.mp3", "stopBackgroundMusic release"}));
}

TEST_F(AudioEngineTest, NullDeviceRecordsEffectsWithTheirNonDefaultSettings) {
  unsigned first = null.playEffect("button.wav");
  unsigned second = null.playEffect("button.wav", true, 1.5f, -0.5f, 0.25f);
  EXPECT_NE(first, 0u);
  EXPECT_NE(second, 0u);
  EXPECT_NE(first, second);
  null.stopEffect(second);
  null.preloadEffect("tone.wav");
  null.pauseAllEffects();
  null.resumeAllEffects();
  null.stopAllEffects();

  EXPECT_EQ(
      null.recordedCalls(),
      (Calls{"playEffect button.wav", "playEffect button.wav loop pitch=1.5 pan=-0.5 gain=0.25",
             "stopEffect " + std::to_string(second), "preloadEffect tone.wav", "pauseAllEffects",
             "resumeAllEffects", "stopAllEffects"}));
  null.clearRecordedCalls();
  EXPECT_TRUE(null.recordedCalls().empty());
}

TEST_F(AudioEngineTest, ThePlayersLevelsScaleEveryEffectAndSetTheMusicWithinTheirRange) {
  null.setEffectsVolume(0.5f);
  null.playEffect("button.wav");
  null.playEffect("button.wav", false, 1.0f, 0.0f, 0.5f);
  null.setEffectsVolume(2.0f);
  null.playEffect("button.wav");
  null.setMusicVolume(0.25f);
  null.setMusicVolume(-1.0f);
  EXPECT_EQ(null.recordedCalls(),
            (Calls{"playEffect button.wav gain=0.5", "playEffect button.wav gain=0.25",
                   "playEffect button.wav", "musicVolume 0.25", "musicVolume 0"}));
  EXPECT_EQ(null.musicVolume(), 0.0f);
  EXPECT_EQ(null.effectsVolume(), 1.0f);
}

TEST_F(AudioEngineTest, MissingFileIsLoggedOnceByNameAndPlaysNothing) {
  EXPECT_EQ(null.playEffect("no_such_sound.wav"), 0u);
  EXPECT_EQ(null.playEffect("no_such_sound.wav"), 0u);
  null.playBackgroundMusic("no_such_music.mp3");
  EXPECT_FALSE(null.isBackgroundMusicPlaying());
  EXPECT_EQ(logLinesMentioning("no_such_sound.wav"), 1);
  EXPECT_EQ(logLinesMentioning("no_such_music.mp3"), 1);
  EXPECT_EQ(null.recordedCalls().size(), 3u) << "the null device still records what was asked";
}

TEST_F(AudioEngineTest, HeadlessGameEngineUsesTheNullDevice) {
  ov::AudioEngine::useNullDevice(true);
  ov::AudioEngine::getInstance()->playEffect("button.wav");
  EXPECT_EQ(ov::AudioEngine::getInstance()->recordedCalls(), (Calls{"playEffect button.wav"}));
}

// SDL's dummy output plays real decoded data without a sound card, and keeps the test silent.
class MixerAudioTest : public AudioEngineTest {
 protected:
  void SetUp() override {
    AudioEngineTest::SetUp();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<ov::MixerAudioDevice> device = ov::MixerAudioDevice::open();
    if (!device) GTEST_SKIP() << "no SDL audio output here";
    mixer = std::make_unique<ov::AudioEngine>(std::move(device));
  }
  void TearDown() override {
    mixer.reset();
    AudioEngineTest::TearDown();
  }
  std::unique_ptr<ov::AudioEngine> mixer;
};

TEST_F(MixerAudioTest, WavMusicPausesResumesAndRestartsAfterAStopThatKeptItsData) {
  mixer->playBackgroundMusic("tone.wav");
  EXPECT_TRUE(mixer->isBackgroundMusicPlaying());
  mixer->pauseBackgroundMusic();
  EXPECT_FALSE(mixer->isBackgroundMusicPlaying());
  mixer->resumeBackgroundMusic();
  EXPECT_TRUE(mixer->isBackgroundMusicPlaying());
  mixer->stopBackgroundMusic();
  EXPECT_FALSE(mixer->isBackgroundMusicPlaying());
  mixer->playBackgroundMusic("tone.wav");
  EXPECT_TRUE(mixer->isBackgroundMusicPlaying());
  mixer->stopBackgroundMusic(true);
  EXPECT_FALSE(mixer->isBackgroundMusicPlaying());
  mixer->playBackgroundMusic("tone.wav");
  EXPECT_TRUE(mixer->isBackgroundMusicPlaying()) << "a released track loads again";
  EXPECT_TRUE(mixer->recordedCalls().empty());
  EXPECT_TRUE(logLines.empty());
}

TEST_F(MixerAudioTest, EffectsPlayWithPanAndGainAndStopById) {
  unsigned id = mixer->playEffect("button.wav", true, 1.0f, -0.75f, 0.5f);
  ASSERT_NE(id, 0u);
  unsigned other = mixer->playEffect("tone.wav");
  EXPECT_NE(other, id);
  mixer->pauseAllEffects();
  mixer->resumeAllEffects();
  mixer->stopEffect(id);
  mixer->stopAllEffects();
  EXPECT_TRUE(logLines.empty());
}

TEST_F(MixerAudioTest, UndecodableFileIsReportedOnceAndPlaysNothing) {
  EXPECT_EQ(mixer->playEffect("damaged.wav"), 0u);
  EXPECT_EQ(mixer->playEffect("damaged.wav"), 0u);
  mixer->playBackgroundMusic("damaged.wav");
  EXPECT_FALSE(mixer->isBackgroundMusicPlaying());
  EXPECT_EQ(logLinesMentioning("damaged.wav"), 2) << "once as a sound, once as music";
}

TEST_F(MixerAudioTest, Mp3MusicAndEffectsPlay) {
  ASSERT_GT(std::filesystem::file_size(scratch.path() + "menu_bg.mp3"), 0u);
  mixer->playBackgroundMusic("menu_bg.mp3");
  EXPECT_TRUE(mixer->isBackgroundMusicPlaying());
  EXPECT_NE(mixer->playEffect("menu_bg.mp3"), 0u);
  EXPECT_TRUE(logLines.empty());
}

}  // namespace

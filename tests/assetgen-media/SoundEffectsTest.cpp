// The effects: PCM WAV files the mixer can load (16-bit, 44.1 kHz), short, audible and below
// full scale so nothing clips.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "GeneratedFiles.h"

namespace media_test {
namespace {

// Reads each WAV file as raw bytes and checks its header fields at fixed offsets, then scans the
// samples for the loudest one. This relies on the plain 44-byte header with the data chunk
// directly after the format chunk. Checks that later reads depend on stop the test, while the
// others let it go on and report more.
const std::string kEffects[] = {"button.wav",    "button2.wav", "boom.wav",
                                "add_money.wav", "da_xiao.wav", "drop_hook.wav",
                                "nao_huo.wav",   "bijio.wav",   "store_buy_prop.wav"};

// Works from the last byte down, so 44 AC 00 00 gives AC44, which is 44100. The caller makes sure
// that the bytes exist.
std::uint32_t little(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

class SoundEffectTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SoundEffectTest, IsShortUnclippedSixteenBitPcmAt44100Hz) {
  const std::string bytes = readWholeFile(resourcePath(GetParam()));
  ASSERT_GE(bytes.size(), 44u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  // The RIFF size leaves out the first 8 bytes, its own tag and size field.
  EXPECT_EQ(little(bytes, 4, 4), bytes.size() - 8);
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(little(bytes, 20, 2), 1u) << "PCM";
  const std::uint32_t channels = little(bytes, 22, 2);
  EXPECT_TRUE(channels == 1 || channels == 2);
  EXPECT_EQ(little(bytes, 24, 4), 44100u);
  EXPECT_EQ(little(bytes, 34, 2), 16u);
  ASSERT_EQ(bytes.substr(36, 4), "data");
  const std::uint32_t dataBytes = little(bytes, 40, 4);
  ASSERT_EQ(dataBytes, bytes.size() - 44);
  // Each sample takes 2 bytes per channel, so 44100 bytes of mono last half a second.
  const double seconds = dataBytes / (2.0 * channels * 44100.0);
  EXPECT_GT(seconds, 0.02);
  EXPECT_LT(seconds, 3.0);
  int peak = 0;
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
    // The cast restores the sign of the 16 bits. abs works on int, so -32768 becomes 32768 and
    // counts as clipped.
    peak = std::max(peak, std::abs(static_cast<std::int16_t>(little(bytes, at, 2))));
  }
  EXPECT_GT(peak, 3000) << "too quiet";
  EXPECT_LT(peak, 32767) << "clipped";
}

INSTANTIATE_TEST_SUITE_P(GameEffects, SoundEffectTest, ::testing::ValuesIn(kEffects),
                         [](const auto& info) {
                           const std::string& file = info.param;
                           return file.substr(0, file.find('.'));
                         });

}  // namespace
}  // namespace media_test

// The music loops: well-formed MPEG-1 Layer III streams from the first byte to the last, each
// lasting 30 to 60 seconds of audio.
#include <gtest/gtest.h>

#include <string>

#include "GeneratedFiles.h"

namespace media_test {
namespace {

// Walks an MP3 file frame by frame, using each header to find the next, and judges the stream by
// where the walk ends. The playing time follows from the number of audio frames, each holding a
// fixed number of samples per channel. An info frame at the start carries no music and is left out
// of that number.
constexpr int kSamplesPerFrame = 1152;

struct FrameCount {
  int audioFrames = 0;
  bool hasInfoFrame = false;
  bool endsOnFrameBoundary = false;
  int sampleRate = 0;
};

FrameCount countFrames(const std::string& bytes) {
  constexpr int kBitRates[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  constexpr int kSampleRates[] = {44100, 48000, 32000};
  FrameCount count;
  std::size_t at = 0;
  while (at + 4 <= bytes.size()) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const bool mpeg1Layer3 = byte(0) == 0xFF && (byte(1) & 0xFE) == 0xFA;
    const int bitRateIndex = byte(2) >> 4;
    const int sampleRateIndex = (byte(2) >> 2) & 3;
    // Bit rate indexes 0 and 15 and sample rate index 3 give no usable frame length. Returning
    // here leaves endsOnFrameBoundary false, which is how a broken stream is reported.
    if (!mpeg1Layer3 || bitRateIndex == 0 || bitRateIndex == 15 || sampleRateIndex == 3)
      return count;
    count.sampleRate = kSampleRates[sampleRateIndex];
    // Length in bytes including the header, rounded down, plus the padding bit: 128 kbit/s at
    // 44100 Hz gives 417, or 418 when padded.
    const std::size_t length =
        144000 * kBitRates[bitRateIndex] / count.sampleRate + ((byte(2) >> 1) & 1);
    // The tag follows the 4 header bytes and the 32 bytes of side information in a two-channel
    // frame, hence offset 36.
    const bool infoFrame =
        at == 0 && (bytes.compare(36, 4, "Info") == 0 || bytes.compare(36, 4, "Xing") == 0);
    count.hasInfoFrame = count.hasInfoFrame || infoFrame;
    if (!infoFrame) ++count.audioFrames;
    at += length;
  }
  // A cut-off last frame carries the position past the end, and one to three stray bytes leave it
  // short, so both give false.
  count.endsOnFrameBoundary = at == bytes.size();
  return count;
}

class MusicLoopTest : public ::testing::TestWithParam<std::string> {};

TEST_P(MusicLoopTest, IsAnUnbrokenMp3StreamOfThirtyToSixtySeconds) {
  const std::string bytes = readWholeFile(resourcePath(GetParam()));
  const FrameCount count = countFrames(bytes);
  EXPECT_TRUE(count.endsOnFrameBoundary) << "stream broken or truncated";
  EXPECT_TRUE(count.hasInfoFrame) << "no gapless-playback info frame";
  // The rate stays 0 when no frame was read, so this also guards the division below.
  ASSERT_GT(count.sampleRate, 0);
  const double seconds = double(count.audioFrames) * kSamplesPerFrame / count.sampleRate;
  EXPECT_GE(seconds, 30.0);
  EXPECT_LE(seconds, 60.0);
}

INSTANTIATE_TEST_SUITE_P(GameMusic, MusicLoopTest,
                         ::testing::Values("menu_bg.mp3", "game_background.mp3"),
                         [](const auto& info) {
                           const std::string& file = info.param;
                           return file.substr(0, file.find('.'));
                         });

}  // namespace
}  // namespace media_test

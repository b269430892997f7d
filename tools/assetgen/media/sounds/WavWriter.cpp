// The canonical 44-byte header: RIFF, a 16-byte fmt chunk, then the data chunk, little endian.
#include "media/sounds/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>

namespace assetgen::media {
namespace {

// Writes the header field by field and then the samples, with the integers going through the two
// put helpers. These split values by shifting, so the bytes come out little endian whatever the
// host's own order. The data size is computed from the sample count up front, so nothing has to be
// patched afterwards.
void put16(std::ofstream& out, std::uint16_t value) {
  const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
  out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t value) {
  put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
  put16(out, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace

bool writeWav(const std::filesystem::path& file, const MonoBuffer& samples) {
  constexpr std::uint16_t kChannels = 1;
  constexpr std::uint16_t kBitsPerSample = 16;
  constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36. For 100 samples it is 236, in a file of 244 bytes.
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, kChannels);
  put32(out, kSampleRate);
  put32(out, kSampleRate * kBlockAlign);
  put16(out, kBlockAlign);
  put16(out, kBitsPerSample);
  out.write("data", 4);
  put32(out, dataBytes);
  for (float sample : samples) {
    // Clamping comes first because a larger value would wrap to the opposite sign in 16 bits.
    // Scaling by 32767 maps -1 to -32767, so both sides are symmetric.
    const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
  }
  if (!out) std::fprintf(stderr, "cannot write %s\n", file.c_str());
  return static_cast<bool>(out);
}

}  // namespace assetgen::media

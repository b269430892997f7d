// MP3 output through LAME, constant bit rate, with the LAME info frame so players that honour
// it can drop the encoder's start delay and loop without a gap.
#pragma once

#include <cstdint>
#include <vector>

#include "media/synth/SampleBuffer.h"

namespace assetgen::media {

struct Mp3Settings {
  int kilobitsPerSecond = 128;
  int quality = 7;  // LAME's 0 (slow, best) .. 9 (fast)
};

// The whole file's bytes; empty if LAME refused the settings.
std::vector<std::uint8_t> encodeMp3(const StereoBuffer& audio, const Mp3Settings& settings);

}  // namespace assetgen::media

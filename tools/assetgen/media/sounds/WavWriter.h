// 16-bit PCM mono WAV output at the game's sample rate.
#pragma once

#include <filesystem>

#include "media/synth/SampleBuffer.h"

namespace assetgen::media {

// Samples are clamped to -1..1. False (and a message) if the file cannot be written.
bool writeWav(const std::filesystem::path& file, const MonoBuffer& samples);

}  // namespace assetgen::media

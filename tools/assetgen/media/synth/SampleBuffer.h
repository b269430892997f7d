// Audio at the one rate the game uses, as floats in -1..1 before the final 16-bit or MP3 output.
#pragma once

#include <cstddef>
#include <vector>

namespace assetgen::media {

inline constexpr int kSampleRate = 44100;

inline constexpr std::size_t secondsToSamples(double seconds) {
  return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

using MonoBuffer = std::vector<float>;

struct StereoBuffer {
  MonoBuffer left;
  MonoBuffer right;

  explicit StereoBuffer(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
  std::size_t frames() const { return left.size(); }
};

// Scales so the loudest sample reaches `peak`; a silent buffer stays silent.
void normalise(MonoBuffer& samples, float peak);
void normalise(StereoBuffer& samples, float peak);

// Short linear ramps at both ends, so playback never starts or stops on a jump.
void fadeEdges(MonoBuffer& samples, std::size_t rampFrames);

}  // namespace assetgen::media

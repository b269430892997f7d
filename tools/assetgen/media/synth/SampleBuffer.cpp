// Level helpers shared by the effects and the music.
#include "media/synth/SampleBuffer.h"

#include <algorithm>
#include <cmath>

namespace assetgen::media {
namespace {

// Levels change in place: both normalise overloads measure the largest absolute sample and
// multiply by target over measured, while fadeEdges applies a gain that depends on the distance
// from each end.
float peakOf(const MonoBuffer& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

void scale(MonoBuffer& samples, float factor) {
  for (float& s : samples) s *= factor;
}

}  // namespace

void normalise(MonoBuffer& samples, float peak) {
  const float current = peakOf(samples);
  if (current > 0.0f) scale(samples, peak / current);
}

void normalise(StereoBuffer& samples, float peak) {
  // One factor from the louder channel keeps the stereo balance: peaks of 0.5 and 0.25 with a
  // target of 1 become 1 and 0.5.
  const float current = std::max(peakOf(samples.left), peakOf(samples.right));
  if (current <= 0.0f) return;
  scale(samples.left, peak / current);
  scale(samples.right, peak / current);
}

void fadeEdges(MonoBuffer& samples, std::size_t rampFrames) {
  // Half the length is the cap so the ramps never overlap: 5 samples give a ramp of 2 and gains 0,
  // 0.5, 1, 0.5, 0. With 0 or 1 samples the loop does not run.
  const std::size_t ramp = std::min(rampFrames, samples.size() / 2);
  for (std::size_t i = 0; i < ramp; ++i) {
    const float gain = float(i) / float(ramp);
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
}

}  // namespace assetgen::media

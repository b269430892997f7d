// Coefficients from the analogue prototypes by the bilinear transform.
#include "media/synth/Biquad.h"

#include <cmath>
#include <numbers>

#include "media/synth/SampleBuffer.h"

namespace assetgen::media {
namespace {

// Turns a frequency and Q into filter coefficients. The factories share the same feedback terms
// and differ only in the feed-forward ones; the constructor divides them all by the fourth
// argument. Q must not be zero.
struct Terms {
  double cosW;
  double alpha;
};

Terms termsFor(double frequency, double q) {
  const double w = 2.0 * std::numbers::pi * frequency / kSampleRate;
  return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

Biquad Biquad::lowPass(double frequency, double q) {
  const auto [c, a] = termsFor(frequency, q);
  // A constant input passes unchanged: both the feed-forward and feedback terms sum to 2 - 2c.
  return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::highPass(double frequency, double q) {
  const auto [c, a] = termsFor(frequency, q);
  return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::bandPass(double frequency, double q) {
  const auto [c, a] = termsFor(frequency, q);
  // The outer terms cancel for a constant input, so no offset gets through.
  return Biquad(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

}  // namespace assetgen::media

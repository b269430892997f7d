// Waveforms as functions of phase in cycles (0..1 is one period), and a pitch helper.
#pragma once

#include <cmath>
#include <numbers>

namespace assetgen::media {

inline float sineWave(double phase) {
  return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
}

inline float triangleWave(double phase) {
  const double p = phase - std::floor(phase);
  return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

// A square built from its first odd harmonics: round enough not to alias at melody pitches.
inline float softSquareWave(double phase, int harmonics) {
  double sum = 0.0;
  for (int k = 1; k <= 2 * harmonics - 1; k += 2) {
    sum += std::sin(2.0 * std::numbers::pi * k * phase) / k;
  }
  return static_cast<float>(sum * 4.0 / std::numbers::pi);
}

// Equal temperament, MIDI numbering: 69 is A4 at 440 Hz.
inline double midiToFrequency(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Exponential decay: 1 at t = 0, 1/e after `timeConstant` seconds.
inline float decay(double t, double timeConstant) {
  return static_cast<float>(std::exp(-t / timeConstant));
}

}  // namespace assetgen::media

// The miner's voice: a harmonic-rich buzz at the voice pitch shaped by three vowel formants,
// with breath noise on the "h" of each syllable.
#include <algorithm>
#include <vector>

#include "media/sounds/EffectRecipes.h"
#include "media/synth/Biquad.h"
#include "media/synth/Noise.h"
#include "media/synth/Oscillators.h"

namespace assetgen::media {
namespace {

// The voice is made in two passes. The syllables are first added to a source signal of breath
// noise and pitched buzz, then that whole signal runs through three parallel formant filters whose
// outputs are summed. The vowel tables set the filters, and the syllables set timing and pitch.
struct Vowel {
  double formants[3];
  float gains[3];
};

constexpr Vowel kOpenA = {{800, 1200, 2800}, {1.0f, 0.55f, 0.2f}};
constexpr Vowel kGrumble = {{520, 950, 2400}, {1.0f, 0.4f, 0.12f}};

struct Syllable {
  double start;  // seconds
  double length;
  double pitchStart;  // Hz
  double pitchEnd;
  double breath;  // seconds of "h" before the voice
};

// Sum of harmonics whose overtones fall off gently, like a relaxed glottis.
float buzz(double phase, double pitch) {
  float sum = 0.0f;
  // Harmonics stop below 4500 Hz, so a lower pitch gets more of them: 17 at 260 Hz, since 18 * 260
  // = 4680. The pitch must be above zero or the loop would not end.
  for (int k = 1; k * pitch < 4500.0; ++k) {
    sum += sineWave(k * phase) / static_cast<float>(std::pow(k, 1.1));
  }
  return sum;
}

MonoBuffer voice(double seconds, const std::vector<Syllable>& syllables, const Vowel& vowel,
                 double growlHz, std::uint32_t seed) {
  MonoBuffer source(secondsToSamples(seconds), 0.0f);
  Noise noise(seed);
  for (const Syllable& s : syllables) {
    double phase = 0.0;
    const std::size_t start = secondsToSamples(s.start);
    const std::size_t end = std::min(source.size(), start + secondsToSamples(s.breath + s.length));
    for (std::size_t i = start; i < end; ++i) {
      const double t = double(i - start) / kSampleRate;
      // Breath is steady before the voice begins, then drops to a lower level and fades beneath
      // it.
      const double breathGain = t < s.breath ? 0.35 : 0.12 * decay(t - s.breath, 0.05);
      float sample = static_cast<float>(breathGain) * noise.next();
      if (t >= s.breath) {
        const double u = (t - s.breath) / s.length;
        const double pitch = s.pitchStart + (s.pitchEnd - s.pitchStart) * u;
        // The pitch glides, so the phase is accumulated; multiplying the current pitch by the time
        // would bend the glide.
        phase += pitch / kSampleRate;
        const double shape =
            std::sin(std::numbers::pi * std::min(1.0, u * 1.6)) * std::min(1.0, (1.0 - u) * 6.0);
        // The growl moves the level between 0.65 and 1. At 0 Hz the sine stays at zero, so the
        // laugh gets a constant 0.825 and no flutter.
        const double growl =
            1.0 - 0.35 * (0.5 + 0.5 * std::sin(2 * std::numbers::pi * growlHz * t));
        sample += static_cast<float>(shape * growl) * buzz(phase, pitch) * 0.3f;
      }
      source[i] += sample;
    }
  }
  MonoBuffer out(source.size(), 0.0f);
  for (int f = 0; f < 3; ++f) {
    // Each formant reads the same source through a fresh filter, with Q values of 5, 8 and 11, so
    // the higher ones are relatively narrower.
    Biquad formant = Biquad::bandPass(vowel.formants[f], 5.0 + 3.0 * f);
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] += vowel.gains[f] * formant.process(source[i]);
    }
  }
  return out;
}

}  // namespace

MonoBuffer cheerfulLaugh() {
  std::vector<Syllable> syllables;
  for (int k = 0; k < 4; ++k) {
    const double pitch = 260.0 - 14.0 * k;
    // The pitches start at 260, 246, 232 and 218 Hz, each gliding toward 90% of its start. Breath
    // and voice take 0.13 s of each 0.16 s step, so a short gap separates the syllables. The last
    // ends at 0.61 s, inside the 0.8 s buffer.
    syllables.push_back({0.16 * k, 0.1, pitch, pitch * 0.9, 0.03});
  }
  return voice(0.8, syllables, kOpenA, 0.0, 41);
}

MonoBuffer grumpyGrunt() {
  return voice(0.6, {{0.0, 0.42, 135.0, 92.0, 0.05}}, kGrumble, 32.0, 42);
}

}  // namespace assetgen::media

// Button clicks: a tap of noise ringing a small resonant body, plus a short pitched knock.
#include <cmath>

#include "media/sounds/EffectRecipes.h"
#include "media/synth/Biquad.h"
#include "media/synth/Noise.h"
#include "media/synth/Oscillators.h"

namespace assetgen::media {
namespace {

struct ClickVoice {
  double bodyFrequency;  // resonance of the struck material
  double bodyQ;
  double knockFrequency;
  double knockDecay;  // seconds
  double length;      // seconds
  std::uint32_t seed;
};

MonoBuffer click(const ClickVoice& voice) {
  MonoBuffer out(secondsToSamples(voice.length));
  Noise noise(voice.seed);
  Biquad body = Biquad::bandPass(voice.bodyFrequency, voice.bodyQ);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    const float tap = noise.next() * decay(t, 0.0025);
    const double pitch = voice.knockFrequency * (1.0 + 0.6 * decay(t, 0.004));
    phase += pitch / kSampleRate;
    out[i] = 2.5f * body.process(tap) + 0.5f * sineWave(phase) * decay(t, voice.knockDecay);
  }
  return out;
}

}  // namespace

MonoBuffer woodenClick() {
  return click({1150.0, 5.0, 420.0, 0.016, 0.09, 11});
}

MonoBuffer lightClick() {
  return click({2700.0, 7.0, 1500.0, 0.009, 0.06, 12});
}

}  // namespace assetgen::media

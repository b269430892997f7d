// Mechanical sounds: the blast (a falling thump, rumbling noise and scattered crackle) and the
// winch straining under a heavy load (stick-slip ticks ringing the rope drum).
#include <algorithm>
#include <cmath>

#include "media/sounds/EffectRecipes.h"
#include "media/synth/Biquad.h"
#include "media/synth/Noise.h"
#include "media/synth/Oscillators.h"

namespace assetgen::media {

// Both effects are computed sample by sample in one pass, with the filters and the running phase
// or tick time carried from one sample to the next. The blast mixes three layers and squashes them
// together, while the winch feeds sparse impulses into three resonant filters. Fixed seeds make
// the results repeatable.
MonoBuffer explosion() {
  MonoBuffer out(secondsToSamples(1.2));
  Noise noise(51);
  Noise crackleTiming(52);
  Biquad rumble = Biquad::lowPass(700, 0.7);
  Biquad crackleTone = Biquad::highPass(1800, 0.7);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    // The 95 Hz part dies away, so the pitch sinks toward 35 Hz. Adding up the phase keeps the
    // wave continuous while the pitch moves.
    phase += (35.0 + 95.0 * decay(t, 0.12)) / kSampleRate;
    const float thump = sineWave(phase) * decay(t, 0.22);
    const float body = rumble.process(noise.next()) * decay(t, 0.3) * 1.6f;
    // Only draws within 0.02 of the top count as a crack, and that margin shrinks with time, so
    // the crackle thins out.
    const bool crack = crackleTiming.next() > 1.0f - 0.02f * decay(t, 0.35);
    const float crackle = crackleTone.process(crack ? noise.next() * 3.0f : 0.0f);
    out[i] = std::tanh(1.6f * (thump + body + crackle * decay(t, 0.5)));
  }
  return out;
}

MonoBuffer winchCreak() {
  MonoBuffer out(secondsToSamples(0.8));
  Noise jitter(61);
  Biquad drum = Biquad::bandPass(720, 14);
  Biquad rope = Biquad::bandPass(1650, 10);
  Biquad groan = Biquad::bandPass(240, 4);
  double nextTick = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    float impulse = 0.0f;
    if (t >= nextTick) {
      impulse = 1.0f;
      // The rate climbs from 28 ticks a second to 44 at 0.4 s and falls back, so the gaps go from
      // about 36 ms to 23 ms before jitter.
      const double rate = 28.0 + 16.0 * std::sin(std::numbers::pi * t / 0.8);
      nextTick = t + (1.0 + 0.25 * jitter.next()) / rate;
    }
    // The 0.8 here and in the tick rate is the buffer length. Change them together, or the swell
    // no longer returns to zero at the end.
    const float swell = static_cast<float>(std::sin(std::numbers::pi * t / 0.8));
    out[i] = swell * (6.0f * drum.process(impulse) + 3.0f * rope.process(impulse) +
                      1.5f * groan.process(impulse));
  }
  return out;
}

}  // namespace assetgen::media

// Bright rewards: coins, the jewel fanfare and the till. Bells are sums of decaying partials; the
// coin's are nearly harmonic, the till bell's stretched so it rings metallic.
#include <algorithm>
#include <initializer_list>

#include "media/sounds/EffectRecipes.h"
#include "media/synth/Biquad.h"
#include "media/synth/Noise.h"
#include "media/synth/Oscillators.h"

namespace assetgen::media {
namespace {

// Each effect starts from a silent buffer of fixed length and mixes in events at chosen times:
// struck bells, filtered noise bursts and brass notes. The helpers add to what is already there,
// so events may overlap freely and their sum can pass full scale. They stop at the buffer's end,
// so the buffer length decides how long the last event may ring.
struct Partial {
  double ratio;
  float amplitude;
  double decaySeconds;
};

// Sums the partials, each with its own decay, from the start time to the end of the buffer. There
// is no note length: the sound stops only by dying away or by running out of buffer.
void strike(MonoBuffer& out, double startSeconds, double frequency, float gain,
            std::initializer_list<Partial> partials) {
  const std::size_t start = secondsToSamples(startSeconds);
  const std::size_t attack = secondsToSamples(0.002);
  for (std::size_t i = start; i < out.size(); ++i) {
    const double t = double(i - start) / kSampleRate;
    float sum = 0.0f;
    for (const Partial& p : partials) {
      sum += p.amplitude * sineWave(frequency * p.ratio * t) * decay(t, p.decaySeconds);
    }
    // A 2 ms ramp from zero softens the onset.
    const float rise = std::min(1.0f, float(i - start) / float(attack));
    out[i] += gain * rise * sum;
  }
}

void coin(MonoBuffer& out, double start, int note, float gain) {
  // Higher partials are quieter and die sooner, so the coin begins bright and ends close to a pure
  // tone.
  strike(out, start, midiToFrequency(note), gain,
         {{1.0, 1.0f, 0.16}, {2.0, 0.45f, 0.09}, {3.01, 0.25f, 0.05}, {5.4, 0.12f, 0.03}});
}

// The filter is taken by value, so a burst runs its own copy and its ringing never leaks into the
// next one. Different seeds keep the bursts from sharing one noise pattern.
void noiseBurst(MonoBuffer& out, double startSeconds, double seconds, Biquad filter, float gain,
                double decaySeconds, std::uint32_t seed) {
  Noise noise(seed);
  const std::size_t start = secondsToSamples(startSeconds);
  const std::size_t end = std::min(out.size(), start + secondsToSamples(seconds));
  for (std::size_t i = start; i < end; ++i) {
    const double t = double(i - start) / kSampleRate;
    out[i] += gain * filter.process(noise.next()) * decay(t, decaySeconds);
  }
}

void brassNote(MonoBuffer& out, double startSeconds, double seconds, int note, float gain) {
  const std::size_t start = secondsToSamples(startSeconds);
  // The extra 0.25 s leaves room for the release, which begins once the held time is over.
  const std::size_t end = std::min(out.size(), start + secondsToSamples(seconds + 0.25));
  const double frequency = midiToFrequency(note);
  for (std::size_t i = start; i < end; ++i) {
    const double t = double(i - start) / kSampleRate;
    const float attack = static_cast<float>(std::min(1.0, t / 0.015));
    const float release = t < seconds ? 1.0f : decay(t - seconds, 0.06);
    const double vibrato =
        1.0 + 0.004 * std::sin(2.0 * std::numbers::pi * 5.5 * t) * std::min(1.0, t / 0.2);
    out[i] += gain * attack * release * softSquareWave(frequency * vibrato * t, 5) *
              (0.75f + 0.25f * decay(t, 0.08));
  }
}

}  // namespace

MonoBuffer risingCoinChime() {
  MonoBuffer out(secondsToSamples(0.6));
  // The notes climb B5, E6, G#6 and grow louder. They start 65 ms apart and ring on, so they
  // overlap into a chord.
  coin(out, 0.0, 83, 0.8f);
  coin(out, 0.065, 88, 0.9f);
  coin(out, 0.13, 92, 1.0f);
  return out;
}

MonoBuffer sparklingFanfare() {
  MonoBuffer out(secondsToSamples(1.7));
  const int arpeggio[] = {72, 76, 79};
  // The arpeggio's notes start at 0, 0.11 and 0.22 s, so the full chord at 0.33 s lands as the
  // fourth step of the same pulse.
  for (int k = 0; k < 3; ++k) brassNote(out, 0.11 * k, 0.09, arpeggio[k], 0.5f);
  for (int note : {72, 76, 79, 84}) brassNote(out, 0.33, 0.75, note, 0.3f);
  Noise sparkle(21);
  for (int k = 0; k < 16; ++k) {
    // The time is drawn before the pitch, and swapping the two draws would change the pattern.
    // Noise between -1 and 1 moves a coin by up to 30 ms and picks a note from 96 to 108. The last
    // coin falls near 1.43 s, which leaves it time to ring within 1.7 s.
    const double when = 0.3 + 0.075 * k + 0.03 * sparkle.next();
    coin(out, when, 96 + static_cast<int>(6.0f * (sparkle.next() + 1.0f)), 0.22f * decay(k, 10));
  }
  return out;
}

MonoBuffer cashRegister() {
  MonoBuffer out(secondsToSamples(1.0));
  // Two short clicks and a duller thud come first, and the bell strikes at 0.12 and 0.2 s follow
  // them.
  noiseBurst(out, 0.0, 0.03, Biquad::bandPass(3200, 3), 1.4f, 0.006, 31);
  noiseBurst(out, 0.045, 0.03, Biquad::bandPass(2600, 3), 1.2f, 0.006, 32);
  noiseBurst(out, 0.06, 0.14, Biquad::lowPass(600, 0.8), 0.9f, 0.05, 33);
  const std::initializer_list<Partial> bell = {
      {1.0, 1.0f, 0.45}, {2.32, 0.55f, 0.3}, {4.25, 0.3f, 0.18}, {6.63, 0.18f, 0.1}};
  strike(out, 0.12, midiToFrequency(96), 0.7f, bell);
  strike(out, 0.2, midiToFrequency(101), 0.55f, bell);
  return out;
}

}  // namespace assetgen::media

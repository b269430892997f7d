// Tuned instruments are additive: each partial is a rotating phasor with its own decay, which
// keeps them exactly in tune and cheap to render. Drums are filtered noise and pitch sweeps.
#include "media/synth/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "media/synth/Biquad.h"
#include "media/synth/Noise.h"
#include "media/synth/Oscillators.h"

namespace assetgen::media {
namespace {

// Each play function renders one note and adds it to the shared loop through addFrame, which wraps
// around the end. Marimba, banjo and bass pass a table of partials to playPartials, hi-hat and
// shaker pass a filter and an envelope to playNoiseHit, and the harmonica, kick and snare run
// their own loops. The drums ignore the note's length and pitch.
struct Partial {
  double ratio;
  double amplitude;
  double decaySeconds;
};

struct Shape {
  double attackSeconds;
  double releaseSeconds;  // after the note's length
};

struct PanGains {
  float left;
  float right;
};

// Equal-power panning: the squares of the two gains add up to 1, so loudness holds across the
// stereo field. Pan 0 gives about 0.707 on both sides, and -1 puts everything on the left.
PanGains panGains(float pan) {
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
  return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

void addFrame(StereoBuffer& mix, std::size_t frame, float value, PanGains gains) {
  // The wrap folds a tail that passes the loop's end onto its beginning. The mix must hold at
  // least one frame, since the remainder by zero is undefined.
  const std::size_t at = frame % mix.frames();
  mix.left[at] += value * gains.left;
  mix.right[at] += value * gains.right;
}

// Multiplies a linear attack by an exponential release that starts when the held time is over. An
// attack of zero means full level at once and also avoids dividing by zero.
float shapeGain(double t, double held, const Shape& shape) {
  const double attack = shape.attackSeconds > 0 ? std::min(1.0, t / shape.attackSeconds) : 1.0;
  const double release = t < held ? 1.0 : std::exp(-(t - held) / shape.releaseSeconds);
  return static_cast<float>(attack * release);
}

void playPartials(StereoBuffer& mix, const NoteEvent& note, const std::vector<Partial>& partials,
                  const Shape& shape, float gain) {
  const double frequency = midiToFrequency(note.midiNote);
  const double held = double(note.length) / kSampleRate;
  // Five release times bring the release down to e^-5, under 1%, so the cut at the end is hardly
  // heard. The marimba's 0.25 s release adds a 1.25 s tail.
  const std::size_t frames = note.length + secondsToSamples(5.0 * shape.releaseSeconds);
  struct Phasor {
    double x, y, c, s, amplitude, fall;
  };
  std::vector<Phasor> phasors;
  for (const Partial& p : partials) {
    const double w = 2.0 * std::numbers::pi * frequency * p.ratio / kSampleRate;
    // Partials close to or above half the sample rate are dropped, because they would fold back as
    // false lower tones.
    if (frequency * p.ratio >= kSampleRate / 2.2) continue;
    // Starting at (0, 1) makes x a sine that begins at zero. The last factor is applied once per
    // sample and brings the amplitude to 1/e after decaySeconds.
    phasors.push_back({0.0, 1.0, std::cos(w), std::sin(w), p.amplitude,
                       std::exp(-1.0 / (p.decaySeconds * kSampleRate))});
  }
  const PanGains gains = panGains(note.pan);
  for (std::size_t i = 0; i < frames; ++i) {
    double sum = 0.0;
    for (Phasor& p : phasors) {
      sum += p.x * p.amplitude;
      // Rotates the point by one sample's angle, which replaces a sine call per partial. The new x
      // waits in a local because the line for y still needs the old one.
      const double x = p.x * p.c - p.y * p.s;
      p.y = p.x * p.s + p.y * p.c;
      p.x = x;
      p.amplitude *= p.fall;
    }
    const double t = double(i) / kSampleRate;
    addFrame(mix, note.start + i,
             static_cast<float>(sum) * shapeGain(t, held, shape) * gain * note.velocity, gains);
  }
}

struct NoiseHit {
  double seconds;
  double attackSeconds;
  double decaySeconds;
  float gain;
  std::uint32_t seedOffset;  // keeps each drum's noise apart from the others'
};

// The filter is a private copy, so each hit starts with whatever state the caller built and hits
// do not disturb one another. The hit's own duration sets the number of frames.
void playNoiseHit(StereoBuffer& mix, const NoteEvent& note, Biquad filter, const NoiseHit& hit) {
  const std::size_t frames = secondsToSamples(hit.seconds);
  const PanGains gains = panGains(note.pan);
  Noise noise(note.seed + hit.seedOffset);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = double(i) / kSampleRate;
    const double attack = hit.attackSeconds > 0 ? std::min(1.0, t / hit.attackSeconds) : 1.0;
    const float envelope = static_cast<float>(attack) * decay(t, hit.decaySeconds);
    addFrame(mix, note.start + i,
             hit.gain * note.velocity * filter.process(noise.next()) * envelope, gains);
  }
}

}  // namespace

void playMarimba(StereoBuffer& mix, const NoteEvent& note) {
  playPartials(mix, note, {{1.0, 1.0, 0.45}, {4.0, 0.3, 0.07}, {9.9, 0.07, 0.02}}, {0.001, 0.25},
               0.5f);
}

void playBanjo(StereoBuffer& mix, const NoteEvent& note) {
  std::vector<Partial> partials;
  constexpr double kPluckPoint = 0.13;  // near the bridge: a bright, nasal twang
  for (int k = 1; k <= 12; ++k) {
    // A string plucked at a fraction of its length barely excites harmonics with a node near that
    // spot. Here that is near the 8th (1 / 0.13 is about 7.7): its amplitude is about 0.016,
    // against 0.4 for the first.
    const double amplitude = std::abs(std::sin(std::numbers::pi * k * kPluckPoint)) / k;
    // Higher partials fade faster: the first decays over about 0.38 s, the twelfth over about 0.09
    // s.
    partials.push_back({k * 1.0015, amplitude, 0.55 / (1.0 + 0.45 * k)});
  }
  playPartials(mix, note, partials, {0.0015, 0.08}, 0.9f);
}

void playBass(StereoBuffer& mix, const NoteEvent& note) {
  playPartials(mix, note, {{1.0, 1.0, 0.7}, {2.0, 0.45, 0.35}, {3.0, 0.2, 0.2}, {4.0, 0.08, 0.1}},
               {0.004, 0.05}, 0.4f);
}

// Vibrato changes the pitch from sample to sample, so the fixed-rotation phasors of playPartials
// do not fit and an accumulated phase is used instead. The 0.3 s tail is again five release times.
void playHarmonica(StereoBuffer& mix, const NoteEvent& note) {
  const double frequency = midiToFrequency(note.midiNote);
  const double held = double(note.length) / kSampleRate;
  const Shape shape{0.025, 0.06};
  const std::size_t frames = note.length + secondsToSamples(0.3);
  const PanGains gains = panGains(note.pan);
  constexpr double kHarmonics[] = {1.0, 0.5, 0.32, 0.16, 0.08};
  double phase = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = double(i) / kSampleRate;
    // The vibrato fades in over the first 0.25 s, so a note starts on pitch and then wavers by up
    // to 0.6%.
    const double vibrato =
        0.006 * std::min(1.0, t / 0.25) * std::sin(2 * std::numbers::pi * 5.2 * t);
    phase += frequency * (1.0 + vibrato) / kSampleRate;
    double sum = 0.0;
    // The harmonics are whole multiples of one phase, so they stay locked together through the
    // vibrato.
    for (int k = 0; k < 5; ++k) sum += kHarmonics[k] * sineWave((k + 1) * phase);
    const float swell = 0.85f + 0.15f * decay(t, 0.08);
    addFrame(mix, note.start + i,
             0.32f * note.velocity * swell * shapeGain(t, held, shape) * static_cast<float>(sum),
             gains);
  }
}

void playKick(StereoBuffer& mix, const NoteEvent& note) {
  const std::size_t frames = secondsToSamples(0.35);
  const PanGains gains = panGains(note.pan);
  double phase = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = double(i) / kSampleRate;
    // The 80 Hz part dies away quickly, so the pitch drops toward 48 Hz. The phase is in cycles,
    // hence the plain division by the sample rate.
    phase += (48.0 + 80.0 * decay(t, 0.03)) / kSampleRate;
    addFrame(mix, note.start + i, 0.6f * note.velocity * sineWave(phase) * decay(t, 0.15), gains);
  }
}

void playSnare(StereoBuffer& mix, const NoteEvent& note) {
  const std::size_t frames = secondsToSamples(0.25);
  const PanGains gains = panGains(note.pan);
  // The offset separates the snare's seed from the 202 and 303 used by the hi-hat and shaker.
  Noise noise(note.seed + 101);
  Biquad band = Biquad::bandPass(2400, 0.7);
  double phase = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = double(i) / kSampleRate;
    phase += 185.0 / kSampleRate;
    // The noise ramps up over 4 ms and outlasts the 185 Hz body, which gives the hit its first
    // knock.
    const float swish =
        band.process(noise.next()) * decay(t, 0.07) * static_cast<float>(std::min(1.0, t / 0.004));
    const float body = 0.35f * sineWave(phase) * decay(t, 0.03);
    addFrame(mix, note.start + i, 1.0f * note.velocity * (swish + body), gains);
  }
}

void playHiHat(StereoBuffer& mix, const NoteEvent& note) {
  // No attack ramp and an 18 ms decay make a sharp tick, where the shaker's 12 ms ramp gives a
  // softer onset.
  playNoiseHit(mix, note, Biquad::highPass(7500, 0.8), {0.08, 0.0, 0.018, 0.9f, 202});
}

void playShaker(StereoBuffer& mix, const NoteEvent& note) {
  playNoiseHit(mix, note, Biquad::bandPass(5200, 1.2), {0.1, 0.012, 0.03, 1.6f, 303});
}

}  // namespace assetgen::media

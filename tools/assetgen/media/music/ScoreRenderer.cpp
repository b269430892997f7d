// The band's seating: melody in the middle, banjo a little right, shaker and hi-hat right,
// snare a touch left, bass and kick centred.
#include "media/music/ScoreRenderer.h"

#include <cmath>

#include "media/synth/Instruments.h"

namespace assetgen::media {
namespace {

// Converts a score's beat positions to frame positions and lets each note's instrument add itself
// to one shared stereo mix. The seat table ties an instrument to its playing function and its pan.
// The alignment works because four beats of 288 frames make 1152, so bars of four beats are a
// whole number of MP3 frames.
constexpr std::size_t kFrameAlignment = 288;

struct Seat {
  Instrument instrument;
  void (*play)(StereoBuffer&, const NoteEvent&);
  float pan;
};

constexpr Seat kSeats[] = {
    {Instrument::Marimba, &playMarimba, 0.0f}, {Instrument::Banjo, &playBanjo, 0.3f},
    {Instrument::Bass, &playBass, 0.0f},       {Instrument::Harmonica, &playHarmonica, -0.05f},
    {Instrument::Kick, &playKick, 0.0f},       {Instrument::Snare, &playSnare, -0.2f},
    {Instrument::HiHat, &playHiHat, 0.35f},    {Instrument::Shaker, &playShaker, 0.45f},
};

const Seat& seatOf(Instrument instrument) {
  for (const Seat& seat : kSeats) {
    if (seat.instrument == instrument) return seat;
  }
  return kSeats[0];
}

}  // namespace

StereoBuffer renderScore(const Score& score) {
  const double exactFramesPerBeat = 60.0 * kSampleRate / score.beatsPerMinute;
  // Rounding shifts the tempo by at most 144 frames a beat: 22800 frames is 79.17 units, so it
  // becomes 79 * 288 = 22752. Positions below use this rounded beat, or notes would drift against
  // the loop length.
  const std::size_t framesPerBeat =
      static_cast<std::size_t>(std::lround(exactFramesPerBeat / kFrameAlignment)) * kFrameAlignment;
  StereoBuffer mix(framesPerBeat * score.beatsPerBar * score.bars);
  std::uint32_t seed = 0;
  for (const ScoreNote& note : score.notes) {
    const Seat& seat = seatOf(note.instrument);
    NoteEvent event;
    event.start = static_cast<std::size_t>(std::lround(note.beat * framesPerBeat));
    event.length = static_cast<std::size_t>(std::lround(note.beats * framesPerBeat));
    event.midiNote = note.midiNote;
    event.velocity = note.velocity;
    event.pan = seat.pan;
    // Counting notes gives each its own seed, so repeated drum hits differ while the same score
    // renders the same way again.
    event.seed = ++seed;
    seat.play(mix, event);
  }
  return mix;
}

}  // namespace assetgen::media

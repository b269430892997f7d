// The band: a few instruments that add one note each into a looping stereo buffer. Writes past
// the end wrap to the start, so a note ringing over the loop point continues seamlessly.
#pragma once

#include <cstddef>
#include <cstdint>

#include "media/synth/SampleBuffer.h"

namespace assetgen::media {

struct NoteEvent {
  std::size_t start = 0;   // frame
  std::size_t length = 0;  // frames the note is held
  int midiNote = 60;
  float velocity = 1.0f;   // 0..1
  float pan = 0.0f;        // -1 left .. +1 right
  std::uint32_t seed = 0;  // varies the noise of drum hits
};

void playMarimba(StereoBuffer& mix, const NoteEvent& note);
void playBanjo(StereoBuffer& mix, const NoteEvent& note);
void playBass(StereoBuffer& mix, const NoteEvent& note);
void playHarmonica(StereoBuffer& mix, const NoteEvent& note);  // the reedy lead with vibrato
void playKick(StereoBuffer& mix, const NoteEvent& note);
void playSnare(StereoBuffer& mix, const NoteEvent& note);  // brushed, for a soft backbeat
void playHiHat(StereoBuffer& mix, const NoteEvent& note);
void playShaker(StereoBuffer& mix, const NoteEvent& note);

}  // namespace assetgen::media

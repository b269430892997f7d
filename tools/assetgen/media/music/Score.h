// A tune as the band reads it: timed notes per instrument on a beat grid.
#pragma once

#include <vector>

namespace assetgen::media {

enum class Instrument { Marimba, Banjo, Bass, Harmonica, Kick, Snare, HiHat, Shaker };

struct ScoreNote {
  Instrument instrument;
  double beat;   // from the start of the loop
  double beats;  // held length
  int midiNote;  // ignored by the drums
  float velocity;
};

struct Score {
  double beatsPerMinute = 120;
  int beatsPerBar = 4;
  int bars = 16;
  std::vector<ScoreNote> notes;

  void add(Instrument instrument, double beat, double beats, int midiNote, float velocity) {
    notes.push_back({instrument, beat, beats, midiNote, velocity});
  }
};

}  // namespace assetgen::media

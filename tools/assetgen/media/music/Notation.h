// Compact text for tunes. Notes: "D5:2" is D in octave 5 held two eighths, "F#4" one eighth,
// "r:2" a two-eighth rest. Chords: "G", "Em", "A7", "Bm7", one per bar, separated by spaces.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace assetgen::media {

struct WrittenNote {
  int midiNote;  // -1 for a rest
  int eighths;
};

struct Chord {
  int rootPitchClass;            // 0 = C
  std::array<int, 4> intervals;  // semitones above the root: root, third, fifth, top
};

// Pitch names like "C#5" to MIDI numbers (C4 = 60).
int parsePitch(std::string_view name);

std::vector<WrittenNote> parseMelody(std::string_view text);
std::vector<Chord> parseChordChart(std::string_view text);

}  // namespace assetgen::media

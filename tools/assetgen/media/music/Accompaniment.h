// The parts a tune is built from: its melody line and the band patterns that follow the chord
// chart (one chord per bar).
#pragma once

#include <string_view>
#include <vector>

#include "media/music/Notation.h"
#include "media/music/Score.h"

namespace assetgen::media {

// Lays the written melody from beat 0, eighth after eighth.
void addMelody(Score& score, Instrument instrument, std::string_view melody, float velocity);

// Root on beat 1 and fifth on beat 3: the two-step "boom" under a folk tune.
void addRootFifthBass(Score& score, const std::vector<Chord>& chart);

// Quarter notes walking root, third, fifth, then a half step into the next bar's root.
void addWalkingBass(Score& score, const std::vector<Chord>& chart);

// Short banjo strums of the chord on beats 2 and 4: the "chick".
void addOffbeatStrums(Score& score, const std::vector<Chord>& chart);

// A picked eighth-note roll over the chord tones, the busy banjo texture.
void addBanjoRoll(Score& score, const std::vector<Chord>& chart);

enum class DrumFeel {
  TwoStep,    // kick on 1 and 3, brushed backbeat, shaker eighths: light and bouncy
  TrainBeat,  // snare on every eighth with accented backbeat, hi-hat offbeats: driving
};

void addDrums(Score& score, DrumFeel feel);

enum class BassPart { RootFifth, Walking };
enum class BanjoPart { OffbeatStrums, Roll };

// Everything that tells one tune from another; the arrangement does the rest.
struct TuneSheet {
  double beatsPerMinute;
  int bars;
  std::string_view chords;  // one chord per bar
  std::string_view melody;  // exactly `bars` bars of eighths
  Instrument lead;
  float leadVelocity;
  BassPart bass;
  BanjoPart banjo;
  DrumFeel drums;
};

Score arrange(const TuneSheet& sheet);

}  // namespace assetgen::media

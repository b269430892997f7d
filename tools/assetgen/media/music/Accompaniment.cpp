// Voicings keep each part in its own register: bass from E2, banjo chords around G3 to G4,
// melodies above, so the parts never muddy each other.
#include "media/music/Accompaniment.h"

namespace assetgen::media {
namespace {

constexpr int kBassFloor = 40;   // E2
constexpr int kChordFloor = 55;  // G3

// Lowest MIDI note at or above the floor with the given pitch class (0 to 11). The added 12 keeps
// the remainder from going negative: floor 40 and class 0 give (0 - 4 + 12) % 12 = 8, so 48.
int rootAbove(int floor, int pitchClass) {
  return floor + ((pitchClass - floor % 12) + 12) % 12;
}

double barStart(const Score& score, std::size_t bar) {
  return double(bar) * score.beatsPerBar;
}

}  // namespace

void addMelody(Score& score, Instrument instrument, std::string_view melody, float velocity) {
  double beat = 0.0;
  for (const WrittenNote& note : parseMelody(melody)) {
    const double beats = note.eighths * 0.5;
    // A negative note number is a rest: nothing sounds, but the beat still moves on below.
    if (note.midiNote >= 0) {
      // Half beats are exact in a double, so this comparison is reliable; notes starting between
      // beats play softer.
      const bool onBeat = beat == static_cast<int>(beat);
      score.add(instrument, beat, beats * 0.92, note.midiNote, velocity * (onBeat ? 1.0f : 0.85f));
    }
    beat += beats;
  }
}

void addRootFifthBass(Score& score, const std::vector<Chord>& chart) {
  for (std::size_t bar = 0; bar < chart.size(); ++bar) {
    const int root = rootAbove(kBassFloor, chart[bar].rootPitchClass);
    // Above 54 the fifth drops an octave to stay low: root 48 takes 43 rather than 55, while root
    // 47 keeps 54.
    const int fifth = root + 7 > kBassFloor + 14 ? root - 5 : root + 7;
    score.add(Instrument::Bass, barStart(score, bar), 0.9, root, 1.0f);
    score.add(Instrument::Bass, barStart(score, bar) + 2, 0.9, fifth, 0.85f);
  }
}

void addWalkingBass(Score& score, const std::vector<Chord>& chart) {
  for (std::size_t bar = 0; bar < chart.size(); ++bar) {
    const Chord& chord = chart[bar];
    // The last bar looks ahead to the first chord, so the line leads back to the start when the
    // tune repeats.
    const Chord& next = chart[(bar + 1) % chart.size()];
    const int root = rootAbove(kBassFloor, chord.rootPitchClass);
    const int nextRoot = rootAbove(kBassFloor, next.rootPitchClass);
    // With an unchanged root the half step would have nowhere to lead, so the sixth above is
    // played instead. Going from 48 to 43, the approach note is 42.
    const int approach = nextRoot == root ? root + 9 : nextRoot - 1;
    const int walk[] = {root, root + chord.intervals[1], root + 7, approach};
    for (int beat = 0; beat < 4; ++beat) {
      score.add(Instrument::Bass, barStart(score, bar) + beat, 0.85, walk[beat],
                beat == 0 ? 1.0f : 0.82f);
    }
  }
}

// Skips chord tone 0, leaving the root to the bass, and plays tones 1 to 3. Each string starts
// 0.03 beats after the one before, so the notes ring as a strum rather than a block.
void addOffbeatStrums(Score& score, const std::vector<Chord>& chart) {
  constexpr double kStrumSpread = 0.03;  // beats between strings
  for (std::size_t bar = 0; bar < chart.size(); ++bar) {
    const int root = rootAbove(kChordFloor, chart[bar].rootPitchClass);
    for (double beat : {1.0, 3.0}) {
      for (int string = 0; string < 3; ++string) {
        score.add(Instrument::Banjo, barStart(score, bar) + beat + kStrumSpread * string, 0.35,
                  root + chart[bar].intervals[string + 1], 0.4f);
      }
    }
  }
}

void addBanjoRoll(Score& score, const std::vector<Chord>& chart) {
  // Chord-tone indices of a forward roll; the top note works like the banjo's drone string.
  constexpr int kRoll[] = {0, 1, 3, 0, 2, 3, 1, 3};
  for (std::size_t bar = 0; bar < chart.size(); ++bar) {
    const int root = rootAbove(kChordFloor, chart[bar].rootPitchClass);
    for (int step = 0; step < 8; ++step) {
      // The roll uses tone indices 0 to 3, so a chord must supply four intervals.
      const int tone = root + chart[bar].intervals[kRoll[step]];
      score.add(Instrument::Banjo, barStart(score, bar) + 0.5 * step, 0.5, tone,
                step % 2 == 0 ? 0.42f : 0.32f);
    }
  }
}

// Takes its length from score.bars, whereas the bass and banjo follow the chart, so bars must be
// set before this is called.
void addDrums(Score& score, DrumFeel feel) {
  for (int bar = 0; bar < score.bars; ++bar) {
    const double start = barStart(score, bar);
    for (int eighth = 0; eighth < 8; ++eighth) {
      const double beat = start + 0.5 * eighth;
      // Eighths count from 0, so 2 and 6 are beats 2 and 4 of the bar.
      const bool backbeat = eighth == 2 || eighth == 6;
      if (eighth == 0 || eighth == 4) score.add(Instrument::Kick, beat, 0.5, 0, 1.0f);
      if (feel == DrumFeel::TwoStep) {
        if (backbeat) score.add(Instrument::Snare, beat, 0.5, 0, 0.55f);
        score.add(Instrument::Shaker, beat, 0.5, 0, eighth % 2 == 1 ? 0.5f : 0.3f);
      } else {
        score.add(Instrument::Snare, beat, 0.5, 0, backbeat ? 0.7f : 0.22f);
        if (eighth % 2 == 1) score.add(Instrument::HiHat, beat, 0.5, 0, 0.5f);
      }
    }
  }
}

// The melody, the chart and the bar count each set the length of their own parts, and nothing here
// reconciles them, so the sheet must keep all three in step.
Score arrange(const TuneSheet& sheet) {
  Score score;
  score.beatsPerMinute = sheet.beatsPerMinute;
  score.bars = sheet.bars;
  const std::vector<Chord> chart = parseChordChart(sheet.chords);
  addMelody(score, sheet.lead, sheet.melody, sheet.leadVelocity);
  if (sheet.bass == BassPart::Walking) {
    addWalkingBass(score, chart);
  } else {
    addRootFifthBass(score, chart);
  }
  if (sheet.banjo == BanjoPart::Roll) {
    addBanjoRoll(score, chart);
  } else {
    addOffbeatStrums(score, chart);
  }
  addDrums(score, sheet.drums);
  return score;
}

}  // namespace assetgen::media

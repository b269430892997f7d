// Twenty-four bars, A A' B: the harmonica states the riff, repeats it with a higher answer, then
// the B part rests on long notes while the banjo drives; its last bar on A7 falls back into D.
#include "media/music/Accompaniment.h"
#include "media/music/Tunes.h"

namespace assetgen::media {
namespace {

constexpr std::string_view kChords =
    "D D G D D Bm E7 A7 "
    "D D G G D A7 D D "
    "G G D Bm G A7 D A7";

constexpr std::string_view kMelody =
    "F#5 A5 F#5 D5 E5:2 F#5:2 "
    "A5:2 B5 A5 F#5:2 D5:2 "
    "G5 B5 G5 D5 E5 G5 B5:2 "
    "A5:3 F#5 D5:4 "
    "F#5 G5 A5 F#5 D6:2 A5:2 "
    "B5 A5 F#5 D5 B4:2 D5:2 "
    "E5 G#5 B5 G#5 D6:2 B5:2 "
    "A5:2 G5 E5 C#5:2 E5:2 "
    "F#5 A5 F#5 D5 E5:2 F#5:2 "
    "A5:2 B5 A5 F#5:2 D5:2 "
    "B5 D6 B5 G5 A5 B5 D6:2 "
    "E6:2 D6 B5 G5:4 "
    "F#5 E5 D5 F#5 A5:2 F#5:2 "
    "E5 F#5 G5 E5 C#5:2 A4:2 "
    "D5:4 r:2 A4 D5 "
    "F#5:2 E5:2 D5:4 "
    "r:2 B5:2 D6:2 B5:2 "
    "A5:2 G5:2 E5:4 "
    "r:2 F#5:2 A5:2 D6:2 "
    "B5:4 F#5:4 "
    "G5:2 A5:2 B5:2 D6:2 "
    "C#6:2 B5:2 A5:2 G5:2 "
    "F#5:4 A5:2 F#5:2 "
    "E5:2 G5:2 C#5:2 E5:2";

constexpr TuneSheet kGameSheet = {132,
                                  24,
                                  kChords,
                                  kMelody,
                                  Instrument::Harmonica,
                                  0.85f,
                                  BassPart::Walking,
                                  BanjoPart::Roll,
                                  DrumFeel::TrainBeat};

}  // namespace

Score gameTune() {
  return arrange(kGameSheet);
}

}  // namespace assetgen::media

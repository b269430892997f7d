// Sixteen bars, AA': the second half answers the first and climbs before the closing phrase,
// whose last eighth (D5) picks up into the opening D5 so the loop point is not heard.
#include "media/music/Accompaniment.h"
#include "media/music/Tunes.h"

namespace assetgen::media {
namespace {

constexpr std::string_view kChords = "G G C G G Em A7 D7 G G C C G D7 D7 G";

constexpr std::string_view kMelody =
    "D5:2 B4 D5 G5:2 D5:2 "
    "E5 D5 B4 G4 A4:2 B4:2 "
    "C5:2 E5 C5 G5:2 E5:2 "
    "D5:3 B4 G4:4 "
    "B4 C5 D5:2 D5 E5 D5:2 "
    "B4:2 G4 B4 E5:4 "
    "C#5 D5 E5:2 G5:2 E5:2 "
    "F#5:2 E5 D5 C5:2 A4:2 "
    "D5:2 B4 D5 G5:2 D5:2 "
    "E5 D5 B4 G4 A4:2 B4:2 "
    "C5:2 E5 G5 A5:2 G5:2 "
    "E5 G5 E5 C5 D5:2 E5:2 "
    "D5:2 B4:2 G5:2 D5:2 "
    "C5 B4 A4 F#4 A4:2 D5:2 "
    "F#5 E5 D5 C5 B4:2 A4:2 "
    "G4:4 r:2 B4 D5";

constexpr TuneSheet kMenuSheet = {116,
                                  16,
                                  kChords,
                                  kMelody,
                                  Instrument::Marimba,
                                  0.9f,
                                  BassPart::RootFifth,
                                  BanjoPart::OffbeatStrums,
                                  DrumFeel::TwoStep};

}  // namespace

Score menuTune() {
  return arrange(kMenuSheet);
}

}  // namespace assetgen::media

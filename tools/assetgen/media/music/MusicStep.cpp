// Generation step: the two music loops, kept well below full scale so the effects stay clear
// over them.
#include <cstdio>
#include <fstream>
#include <string_view>

#include "core/StepRegistry.h"
#include "media/music/Mp3Encoder.h"
#include "media/music/ScoreRenderer.h"
#include "media/music/Tunes.h"

namespace assetgen::media {
namespace {

// Renders each tune, levels it to the same peak, encodes it and writes it to the output directory,
// stopping at the first track that fails. Nothing here calls run directly: initialising the
// constant at the end hands it to the step registry.
constexpr float kMusicPeak = 0.6f;

struct TrackEntry {
  std::string_view fileName;
  Score (*compose)();
};

constexpr TrackEntry kTracks[] = {
    {"menu_bg.mp3", &menuTune},
    {"game_background.mp3", &gameTune},
};

bool writeTrack(const std::filesystem::path& file, const TrackEntry& track) {
  StereoBuffer audio = renderScore(track.compose());
  normalise(audio, kMusicPeak);
  const std::vector<std::uint8_t> mp3 = encodeMp3(audio, Mp3Settings{});
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(mp3.data()), static_cast<std::streamsize>(mp3.size()));
  // A failed encode arrives as an empty vector, and writing zero bytes leaves a stream good, so
  // emptiness needs its own test beside the stream state, which reveals a file that could not be
  // opened.
  if (mp3.empty() || !out) {
    std::fprintf(stderr, "cannot encode %s\n", file.c_str());
    return false;
  }
  return true;
}

bool run(const std::filesystem::path& outDir) {
  for (const TrackEntry& track : kTracks) {
    if (!writeTrack(outDir / track.fileName, track)) return false;
  }
  return true;
}

const bool registered = registerStep({"34-music", &run});

}  // namespace
}  // namespace assetgen::media

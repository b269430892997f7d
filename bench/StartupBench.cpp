// The built game started the way a player starts it, headless: the time from the start of the
// process to the first drawn frame of the main menu with the file cache warm, and the peak
// resident memory of a walk through every screen (menu, help, team, store and its item panel,
// mode, map, level selection, a level with its teaching and pause panels, back to the menu).
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "BenchStage.h"
#include "ChildRun.h"
#include "app/SplashLayer.h"

namespace {

// The logo's reveal runs in frames of 1/60 s; the frame after the one that ends it is the first
// to draw the menu.
const int kFirstMenuFrame = static_cast<int>(std::ceil(SplashLayer::kRevealSeconds * 60.0f)) + 1;

struct ScriptLine {
  float at;
  const char* command;
};

// Design points from the lower left, at the centres of the buttons the walk presses.
constexpr ScriptLine kWalk[] = {
    {4.2f, "tap 52 65"},                  // help
    {5.2f, "tap 568 115"},                // its back button
    {6.0f, "tap 157 65"},                 // team information
    {7.0f, "key back"},                   //
    {7.8f, "tap 887 208"},                // store
    {8.6f, "tap 280 140"},                // the strength potion's tile
    {9.6f, "tap 416 97"},                 // buy one
    {10.6f, "key back"},                  // closes the item panel
    {11.3f, "key back"},                  // leaves the store
    {12.0f, "tap 820 333"},               // play
    {12.6f, "tap 224 291"},               // single player
    {13.2f, "drag 800 320 500 320 0.3"},  // the second map
    {14.0f, "tap 71 320"},                // back to the first
    {14.8f, "tap 568 320"},               // the first map's card
    {15.6f, "tap 290 95"},                // level 1
    {27.0f, "key back"},                  // pause
    {27.8f, "tap 568 174"},               // back to the main menu
    {30.8f, "key back"},                  // the quit question
    {31.6f, "quit"},
};
// The first level's teaching wants taps to go on.
constexpr float kTeachingTapsFrom = 17.6f;
constexpr float kTeachingTapPitch = 0.25f;
constexpr int kTeachingTaps = 29;

std::string writeWalkScript(const std::string& folder) {
  std::ostringstream script;
  for (int tap = 0; tap < kTeachingTaps; ++tap) {
    script << "at " << kTeachingTapsFrom + kTeachingTapPitch * static_cast<float>(tap)
           << " tap 568 320\n";
  }
  for (const ScriptLine& line : kWalk) script << "at " << line.at << ' ' << line.command << '\n';
  const std::string path = folder + "walk.txt";
  std::ofstream(path) << script.str();
  return path;
}

// The walk is long; one per program run is enough for its peak.
double walkPeakRssMb() {
  static std::optional<double> peak;
  if (!peak) {
    bench::GameStage stage;
    const std::string script = writeWalkScript(stage.folder());
    const bench::ChildRun run = bench::runGame(
        {"--headless", "--data-dir", stage.folder() + "walk-data", "--script", script});
    peak = run.exitedCleanly ? run.peakRssMb : -1.0;
  }
  return *peak;
}

void BM_Startup(benchmark::State& state) {
  bench::GameStage stage;
  const std::vector<std::string> args{"--headless", "--data-dir", stage.folder() + "data",
                                      "--frames", std::to_string(kFirstMenuFrame)};
  // The first run writes the new player's files and warms the file cache.
  bool clean = bench::runGame(args).exitedCleanly;
  double totalMs = 0.0, cpuMs = 0.0;
  for (auto _ : state) {
    const bench::ChildRun run = bench::runGame(args);
    clean = clean && run.exitedCleanly;
    totalMs += run.wallMs;
    cpuMs += run.cpuMs;
  }
  if (!clean) state.SkipWithError("the game did not start and stop cleanly");
  state.counters["startup_ms"] = totalMs / static_cast<double>(state.iterations());
  // On a busy machine the wall time waits for a processor; the processor time does not.
  state.counters["startup_cpu_ms"] = cpuMs / static_cast<double>(state.iterations());
  state.counters["peak_rss_mb"] = walkPeakRssMb();
  state.counters["menu_frame"] = kFirstMenuFrame;
}
BENCHMARK(BM_Startup)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

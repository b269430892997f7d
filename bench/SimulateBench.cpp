// The simulator's speed: levels played to their end by the skilled player model with the real game
// code and no drawing, as "orevault simulate" plays them, in seconds of game time per second of
// wall clock. The sample spans the four maps, single and co-operative play.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchStage.h"
#include "engine/scene/Director.h"
#include "game/sim/PlayerModel.h"
#include "game/sim/Simulation.h"

namespace {

struct SampleLevel {
  int map, level, gameMode;
};

constexpr SampleLevel kSample[] = {
    {0, 0, 0}, {0, 17, 0}, {1, 8, 0}, {2, 14, 0}, {3, 5, 0}, {3, 5, 1},
};

void BM_Simulate(benchmark::State& state) {
  double gameSeconds = 0.0;
  std::chrono::duration<double> wall{0};
  int levels = 0;
  for (auto _ : state) {
    for (const SampleLevel& sample : kSample) {
      bench::GameStage stage;
      SimulateOptions options;
      options.map = sample.map;
      options.level = sample.level;
      options.gameMode = sample.gameMode;
      PlayerModel bot(kSkills[1], 1);
      const auto start = std::chrono::steady_clock::now();
      const SimulationResult result = Simulation::run(options, bot);
      wall += std::chrono::steady_clock::now() - start;
      benchmark::DoNotOptimize(result.money);
      gameSeconds += ov::Director::getInstance()->getTotalFrames() * bench::kFrame;
      ++levels;
    }
  }
  state.counters["realtime_factor"] = gameSeconds / wall.count();
  state.counters["game_seconds_per_level"] = gameSeconds / levels;
  state.counters["wall_ms_per_level"] = 1000.0 * wall.count() / levels;
}
BENCHMARK(BM_Simulate)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// One whole frame of three of the game's heaviest screens on the headless software renderer,
// each beside its floor: the cheapest picture of the same moment, composed by a hand-written
// loop (see FloorFrame.h). The screen is
// brought to the moment measured, then every frame runs update, visit and draw with no time
// passing, so the frames measured all show that moment.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "BenchStage.h"
#include "FloorFrame.h"
#include "FrameCases.h"
#include "QuadRecorder.h"
#include "engine/scene/Director.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesMeasured = 300;
// With OREVAULT_BENCH_SHOTS naming a folder, the frame measured is also saved there as a PNG,
// for people to see what each case draws.
void saveShot(bench::DrawingStage& stage, const std::string& name) {
  const char* folder = std::getenv("OREVAULT_BENCH_SHOTS");
  if (!folder) return;
  stage.renderer().requestScreenshot(std::string(folder) + "/frame_" + name + ".png");
  stage.frame();
}

void BM_Frame(benchmark::State& state, const bench::FrameCase& frameCase) {
  bench::DrawingStage stage;
  if (!stage.ready()) {
    state.SkipWithError("no headless window with a software renderer");
    return;
  }
  frameCase.prepare();
  const int particles = bench::sparksOnScreen();

  bench::QuadRecorder recorder;
  ov::Director* director = ov::Director::getInstance();
  director->setRenderer(&recorder);
  director->step(0.0f);
  director->setRenderer(nullptr);
  const bench::FloorFrame floor(recorder, stage.device());
  saveShot(stage, frameCase.name);

  std::chrono::duration<double, std::milli> engine{0}, bare{0};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    stage.frame();
    const Clock::time_point drawn = Clock::now();
    floor.draw(stage.device());
    engine += drawn - start;
    bare += Clock::now() - drawn;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["engine_ms"] = engine.count() / frames;
  state.counters["floor_ms"] = bare.count() / frames;
  state.counters["ratio"] = engine.count() / bare.count();
  state.counters["quads"] = recorder.quadCount();
  state.counters["draw_calls"] = stage.renderer().lastFrameStats().drawCalls;
  state.counters["floor_pictures"] = floor.pictures();
  state.counters["floor_baked_pieces"] = floor.bakedPieces();
  state.counters["particles"] = particles;
}

BENCHMARK_CAPTURE(BM_Frame, busiest_level, bench::kFrameCases[0])
    ->Iterations(kFramesMeasured)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, particles, bench::kFrameCases[1])
    ->Iterations(kFramesMeasured)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, store, bench::kFrameCases[2])
    ->Iterations(kFramesMeasured)
    ->Unit(benchmark::kMillisecond);

}  // namespace

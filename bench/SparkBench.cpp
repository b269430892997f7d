// What one spark costs: a screen of a level end's sparks (the game's star picture, its sizes and
// colours, added light) at counts from 250 to 8,000, all of them on screen and alive, drawn on the
// headless software renderer. The cost per spark is what a frame costs above the same screen
// without sparks, divided by their number.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchStage.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesMeasured = 200;

// Sparks spread over the whole screen that live far longer than the run and stand still.
ov::ParticleSystemQuad* sparkField(int count) {
  ov::ParticleSettings settings;
  settings.totalParticles = count;
  settings.emissionRate = float(count) * 600.0f;
  settings.life = 1000.0f;
  settings.startSize = 20.0f;
  settings.startSizeVar = 20.0f;
  settings.positionVar = {560.0f, 310.0f};
  settings.startColor = settings.startColorVar = {0.5f, 0.5f, 0.5f, 1.0f};
  settings.endColor = settings.endColorVar = {0.1f, 0.1f, 0.1f, 0.2f};
  ov::ParticleSystemQuad* system = ov::ParticleSystemQuad::create(settings);
  system->setTextureFile("star3.png");
  system->setBlendMode(ov::BlendMode::Additive);
  system->setPosition(568.0f, 320.0f);
  system->setSeed(1u);
  return system;
}

double frameMs(bench::DrawingStage& stage, int sparks) {
  ov::Scene* scene = ov::Scene::create();
  ov::Director::getInstance()->runWithScene(scene);
  if (sparks > 0) scene->addChild(sparkField(sparks));
  bench::GameStage::steps(2);
  stage.frame();
  std::chrono::duration<double, std::milli> spent{0};
  for (int i = 0; i < kFramesMeasured; ++i) {
    const Clock::time_point start = Clock::now();
    stage.frame();
    spent += Clock::now() - start;
  }
  return spent.count() / kFramesMeasured;
}

void BM_Sparks(benchmark::State& state) {
  bench::DrawingStage stage;
  if (!stage.ready()) {
    state.SkipWithError("no headless window with a software renderer");
    return;
  }
  const int sparks = static_cast<int>(state.range(0));
  double withSparks = 0.0, without = 0.0;
  for (auto _ : state) {
    without += frameMs(stage, 0);
    withSparks += frameMs(stage, sparks);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["frame_ms"] = withSparks / runs;
  state.counters["us_per_spark"] = (withSparks - without) / runs * 1000.0 / sparks;
}

BENCHMARK(BM_Sparks)->Arg(250)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Iterations(1)->Unit(
    benchmark::kMillisecond);

}  // namespace

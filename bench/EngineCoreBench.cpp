// The engine core without a device, for finding where a frame's time goes: sprites turned into
// batched quads, a frame of scheduler and action ticks over many moving nodes, and the level
// end's burst of 1500 sparks stepped and drawn.
#include <benchmark/benchmark.h>

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// Measures three engine costs against a NullRenderer and reports them as rates per second. Setup
// happens before the timed loop: objects are made, the autorelease pool is cleared where RefPtrs
// hold what must survive, and a first update or step is run where needed. The counters multiply
// the iterations by the work done in one, and kIsRate divides that by the elapsed time, so 200
// iterations of 1000 sprites in 0.1 s read as 2 million a second.
void BM_DrawSpritesOfOneSheet(benchmark::State& state) {
  ov::RefPtr<ov::Texture> texture = ov::Texture::createEmpty(512, 512);
  ov::RefPtr<ov::Sprite> sprite = ov::Sprite::createWithSpriteFrame(ov::SpriteFrame::create(
      texture.get(), ov::Rect(2, 2, 60, 40), false, ov::Vec2(1, 1), ov::Size(64, 44)));
  ov::AutoreleasePool::getInstance()->clear();
  ov::NullRenderer renderer;
  const auto transform =
      ov::AffineTransform::rotationClockwise(30).concat(ov::AffineTransform::translation(300, 200));
  for (auto _ : state) {
    renderer.beginFrame({});
    for (int i = 0; i < state.range(0); ++i) sprite->draw(renderer, transform);
    renderer.endFrame();
  }
  state.counters["sprites_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawSpritesOfOneSheet)->Arg(1000);

// A scene of `count` nodes in rows of ten, each swinging back and forth for ever.
ov::Scene* swingingField(int count) {
  ov::Scene* scene = ov::Scene::create();
  ov::Node* row = nullptr;
  for (int i = 0; i < count; ++i) {
    if (i % 10 == 0) {
      row = ov::Node::create();
      // i is a multiple of ten here, so the second argument is -1, 0, 1 and then -1 again for i =
      // 0, 10, 20 and 30.
      scene->addChild(row, i % 3 - 1);
    }
    ov::Node* node = ov::Node::create();
    node->setPosition(static_cast<float>(i % 10) * 20.0f, static_cast<float>(i / 10));
    // The two moves cancel out, so a node is back at its start after a second and the field does
    // not drift however long the run lasts.
    node->runAction(ov::RepeatForever::create(ov::Sequence::create(
        ov::MoveBy::create(0.5f, {10, 0}), ov::MoveBy::create(0.5f, {-10, 0}))));
    row->addChild(node, i % 5);
  }
  return scene;
}

void BM_FrameOfActionsAndVisit(benchmark::State& state) {
  ov::Director* director = ov::Director::getInstance();
  ov::NullRenderer renderer;
  director->setRenderer(&renderer);
  director->runWithScene(swingingField(static_cast<int>(state.range(0))));
  // The scene's first step is taken here, outside the timing.
  director->step(0.0f);
  for (auto _ : state) director->step(1.0f / 60.0f);
  state.counters["nodes_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
  // The director was given the address of the local renderer, so it must go before this function
  // returns.
  ov::Director::destroyInstance();
  ov::AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_FrameOfActionsAndVisit)->Arg(2000);

void BM_ParticleBurstStepAndDraw(benchmark::State& state) {
  ov::ParticleSettings settings;
  settings.totalParticles = 1500;
  settings.emissionRate = 1500;
  settings.life = 1000;  // stays full for the whole run
  settings.speed = 200;
  settings.speedVar = 100;
  settings.angleVar = 360;
  settings.startSize = 20;
  ov::RefPtr<ov::ParticleSystemQuad> system = ov::ParticleSystemQuad::create(settings);
  ov::AutoreleasePool::getInstance()->clear();
  // One second at 1500 a second is enough for the full 1500 sparks, so the filling is not timed.
  system->update(1.0f);
  ov::NullRenderer renderer;
  for (auto _ : state) {
    system->update(1.0f / 60.0f);
    renderer.beginFrame({});
    system->draw(renderer, ov::AffineTransform::translation(568, 320));
    renderer.endFrame();
  }
  state.counters["particles_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * system->getParticleCount()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ParticleBurstStepAndDraw);

}  // namespace

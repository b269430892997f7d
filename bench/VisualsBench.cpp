// The cost of the visual nodes' frame work without a device: the level-end burst (1500
// particles) stepped and drawn, and a radial countdown rebuilt at a new percentage.
#include <benchmark/benchmark.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

namespace {

// Runs two nodes through a renderer directly, with no director or scene, changing their state
// before each draw so that the cost of the change is timed along with the drawing. Setup,
// including the step that fills the particle system, stays outside the loops.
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
  // One second at an emission rate of 1500 asks for 1500 x 1 particles, the system's whole
  // capacity, before timing starts.
  system->update(1.0f);
  ov::NullRenderer renderer;
  for (auto _ : state) {
    system->update(1.0f / 60.0f);
    renderer.beginFrame({});
    system->draw(renderer, ov::AffineTransform::translation(568, 320));
    renderer.endFrame();
  }
  state.SetItemsProcessed(state.iterations() * system->getParticleCount());
}
BENCHMARK(BM_ParticleBurstStepAndDraw);

void BM_RadialTimerDraw(benchmark::State& state) {
  ov::RefPtr<ov::Texture> texture = ov::Texture::createEmpty(256, 256);
  ov::RefPtr<ov::ProgressTimer> timer = ov::ProgressTimer::create(ov::Sprite::createWithSpriteFrame(
      ov::SpriteFrame::create(texture.get(), ov::Rect(2, 2, 72, 72), false, {}, ov::Size(74, 74))));
  ov::AutoreleasePool::getInstance()->clear();
  ov::NullRenderer renderer;
  float percentage = 0;
  for (auto _ : state) {
    // The sweep goes 0.7, 1.4 and on to about 100.1 after 143 frames, then restarts at 0, so each
    // frame sets a percentage other than the last.
    percentage = percentage >= 100 ? 0 : percentage + 0.7f;
    timer->setPercentage(percentage);
    renderer.beginFrame({});
    timer->draw(renderer, ov::AffineTransform::identity());
    renderer.endFrame();
  }
}
BENCHMARK(BM_RadialTimerDraw);

}  // namespace

// The per-frame cost of the engine core on a play field sized scene: a frame of scheduler and
// action ticks over many moving nodes, and a visit of the tree without drawing.
#include <benchmark/benchmark.h>

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// A scene of `count` nodes in rows of ten, each swinging back and forth for ever.
ov::Scene* buildField(int count) {
  ov::Scene* scene = ov::Scene::create();
  ov::Node* row = nullptr;
  for (int i = 0; i < count; ++i) {
    if (i % 10 == 0) {
      row = ov::Node::create();
      scene->addChild(row, i % 3 - 1);
    }
    ov::Node* node = ov::Node::create();
    node->setPosition(static_cast<float>(i % 10) * 20.0f, static_cast<float>(i / 10));
    node->runAction(ov::RepeatForever::create(ov::Sequence::create(
        ov::MoveBy::create(0.5f, {10, 0}), ov::MoveBy::create(0.5f, {-10, 0}))));
    row->addChild(node, i % 5);
  }
  return scene;
}

void BM_FrameOfActions(benchmark::State& state) {
  ov::Director* director = ov::Director::getInstance();
  director->runWithScene(buildField(static_cast<int>(state.range(0))));
  director->step(0.0f);
  for (auto _ : state) director->step(1.0f / 60.0f);
  ov::Director::destroyInstance();
  ov::AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_FrameOfActions)->Arg(200)->Arg(2000);

void BM_VisitWithoutDrawing(benchmark::State& state) {
  ov::Director* director = ov::Director::getInstance();
  ov::Scene* scene = buildField(static_cast<int>(state.range(0)));
  director->runWithScene(scene);
  director->step(1.0f / 60.0f);
  ov::NullRenderer renderer;
  for (auto _ : state) scene->visit(renderer, ov::AffineTransform::identity(), true);
  ov::Director::destroyInstance();
  ov::AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_VisitWithoutDrawing)->Arg(200)->Arg(2000);

}  // namespace

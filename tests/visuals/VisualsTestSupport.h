// Shared helpers of the visuals tests: the engine fixture (a fresh director per test) with the
// generated resource folder behind a scratch folder of the test's own and emptied caches; and a
// renderer that keeps every batch it was handed, with the clip in force when it was sent.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/BatchingRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/ResourceReset.h"
#include "support/ScratchFolder.h"

namespace ovtest {

class RecordingRenderer : public ov::BatchingRenderer {
 public:
  struct Recorded {
    const ov::Texture* texture = nullptr;
    ov::BlendMode blend = ov::BlendMode::Alpha;
    std::vector<ov::Vertex> vertices;
    std::vector<int> indices;
    std::optional<ov::Rect> clip;
  };

  std::vector<Recorded> batches;

 protected:
  void startFrame(ov::Color4B) override { batches.clear(); }
  void submit(const Batch& batch) override {
    batches.push_back({batch.texture, batch.blend, batch.vertices, batch.indices, currentClip()});
  }
  void applyClip(const ov::Rect*) override {}
  void finishFrame() override {}
};

class VisualsTest : public EngineTest {
 protected:
  void SetUp() override { useFreshResources({scratch_.path(), OREVAULT_TEST_RES_DIR}); }
  // A path in the test's own resource folder, searched before the generated one.
  std::string scratchFile(const std::string& name) const { return scratch_.path() + name; }

  // One frame of the running scene through the recording renderer.
  const std::vector<RecordingRenderer::Recorded>& drawFrame() {
    director()->setRenderer(&recorder);
    director()->step(0.0f);
    director()->setRenderer(nullptr);
    return recorder.batches;
  }

  // A listener after the scene graph (fixed priority 1) that counts the touches it is offered
  // and claims none: what a widget lets through reaches it.
  void countTouchesBehind(int& count) {
    auto* behind = ov::EventListenerTouchOneByOne::create();
    behind->onTouchBegan = [&count](ov::Touch*, ov::Event*) {
      ++count;
      return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(behind, 1);
  }

  RecordingRenderer recorder;

 private:
  ScratchFolder scratch_;
};

}  // namespace ovtest

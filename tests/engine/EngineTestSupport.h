// Shared helpers of the engine tests: a fixture that gives every test a fresh director and an
// empty pool (every service reset after the test), a renderer that only counts, and a node that
// records its callbacks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace ovtest {

class CountingRenderer : public ov::Renderer {
 public:
  void beginFrame(ov::Color4B) override { ++frames; }
  void endFrame() override {}
  void drawQuad(const ov::Texture*, ov::BlendMode, const ov::Vertex (&)[4]) override {}
  void drawTriangles(const ov::Texture*, ov::BlendMode, std::span<const ov::Vertex>,
                     std::span<const int>) override {}
  void pushClip(const ov::Rect&) override {}
  void popClip() override {}
  FrameStats lastFrameStats() const override { return {}; }
  int frames = 0;
};

// Appends "<name>.<event>" to a shared log for enter, exit and draw.
class RecordingNode : public ov::Node {
 public:
  static RecordingNode* create(std::string name, std::vector<std::string>* log) {
    auto* node = ov::create<RecordingNode>();
    node->setName(name);
    node->log_ = log;
    return node;
  }
  void onEnter() override {
    Node::onEnter();
    log_->push_back(getName() + ".enter");
  }
  void onExit() override {
    log_->push_back(getName() + ".exit");
    Node::onExit();
  }
  void draw(ov::Renderer&, const ov::AffineTransform&) override {
    log_->push_back(getName() + ".draw");
  }

 private:
  std::vector<std::string>* log_ = nullptr;
};

class EngineTest : public ::testing::Test {
 protected:
  void TearDown() override { resetServices(); }

  ov::Director* director() { return ov::Director::getInstance(); }
  ov::EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

  // Shared by recording nodes; it outlives the test body because tearing the director down
  // still exits the scene that is running.
  std::vector<std::string> log;

  // A running scene, entered by one step of no time.
  ov::Scene* runScene() {
    ov::Scene* scene = ov::Scene::create();
    director()->runWithScene(scene);
    director()->step(0.0f);
    return scene;
  }

  void steps(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) director()->step(dt);
  }
};

}  // namespace ovtest

// The batching half of every backend: collects geometry while texture and blend mode stay the
// same, hands each finished batch to the backend as one draw call, keeps the clip stack and
// counts the frame. Backends only say how a batch, a clip and a frame reach the screen.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace ov {

class BatchingRenderer : public Renderer {
 public:
  void beginFrame(Color4B clearColor) override;
  void endFrame() override;
  void drawQuad(const Texture* texture, BlendMode blend, const Vertex (&quad)[4]) override;
  void drawTriangles(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                     std::span<const int> indices) override;
  void pushClip(const Rect& worldRect) override;
  void popClip() override;
  FrameStats lastFrameStats() const override { return lastStats_; }

  // The clip in force, in world points; empty when nothing clips.
  std::optional<Rect> currentClip() const;

 protected:
  struct Batch {
    const Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };

  // How a quad's corners (bottom-left, bottom-right, top-left, top-right) become two triangles
  // in a batch's indices.
  static constexpr int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

  virtual void startFrame(Color4B clearColor) = 0;
  // One draw call for the whole batch (never empty).
  virtual void submit(const Batch& batch) = 0;
  // Clips later draw calls to the rectangle (world points), or lifts the clip when null.
  virtual void applyClip(const Rect* worldRect) = 0;
  virtual void finishFrame() = 0;

  // Sends the waiting batch, if any, as one draw call.
  void flush();

 private:
  void prepareBatch(const Texture* texture, BlendMode blend);
  bool clippedAway() const;

  Batch batch_;
  std::vector<Rect> clips_;  // each entry already intersected with the ones below it
  FrameStats stats_;
  FrameStats lastStats_;
};

}  // namespace ov

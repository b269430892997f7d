// The batching half of every backend: collects geometry while texture and blend mode stay the
// same, hands each finished batch to the backend as one draw call, keeps the clip stack and
// counts the frame. Backends only say how a batch, a clip and a frame reach the screen, and
// whether they can keep a still backdrop as a picture (see Renderer::freezeBelow): then, in a
// frame after one that froze its backdrop, the batches are held back until the freeze, and
// shown from the kept picture when the geometry that led there is the same as when the picture
// was kept.
#pragma once

#include <cstdint>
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
  void freezeBelow() override;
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

  // Backdrops: whether this backend can keep a picture of what it has drawn; keeps what it has
  // drawn so far in this frame; draws the kept picture (false when it has none that fits the
  // output now); lets it go.
  virtual bool keepsBackdrops() const { return false; }
  virtual void keepBackdrop() {}
  virtual bool showBackdrop() { return false; }
  virtual void dropBackdrop() {}

  // Sends the waiting batch, if any, as one draw call.
  void flush();

 private:
  // A batch or a clip change held back until the frame's backdrop is known.
  struct Held {
    bool isClip = false;
    Batch batch;
    std::optional<Rect> clip;
  };

  void prepareBatch(const Texture* texture, BlendMode blend);
  bool clippedAway() const;
  void setClip(const Rect* worldRect);
  Held& hold();
  void releaseHeld();
  void mixIntoHash(std::uint32_t word) { geometryHash_ = (geometryHash_ ^ word) * kHashPrime; }
  void mixIntoHash(float value);
  void mixIntoHash(const Vertex& vertex);

  static constexpr std::uint64_t kHashSeed = 14695981039346656037ull;
  static constexpr std::uint64_t kHashPrime = 1099511628211ull;

  Batch batch_;
  std::vector<Held> held_;  // reused frame after frame; the first heldCount_ are this frame's
  std::size_t heldCount_ = 0;
  bool holding_ = false;
  bool hashing_ = false;
  bool frozeThisFrame_ = false;
  bool frozeLastFrame_ = false;
  bool kept_ = false;
  std::uint64_t geometryHash_ = kHashSeed;  // of this frame's geometry and clips so far
  std::uint64_t lastFreezeHash_ = 0;
  std::uint64_t keptHash_ = 0;
  std::vector<Rect> clips_;  // each entry already intersected with the ones below it
  FrameStats stats_;
  FrameStats lastStats_;
};

}  // namespace ov

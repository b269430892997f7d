// A renderer that keeps every piece of geometry of a frame as the nodes handed it over, one
// entry per drawQuad or drawTriangles call, with the clip in force, and where the frame said
// that what lies below is a still backdrop; it draws nothing.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace bench {

struct RecordedGeometry {
  const ov::Texture* texture = nullptr;
  ov::BlendMode blend = ov::BlendMode::Alpha;
  std::vector<ov::Vertex> vertices;
  std::vector<int> indices;
  std::optional<ov::Rect> clip;  // world points; none when nothing clips
};

class QuadRecorder : public ov::Renderer {
 public:
  void beginFrame(ov::Color4B clearColor) override;
  void endFrame() override {}
  void drawQuad(const ov::Texture* texture, ov::BlendMode blend,
                const ov::Vertex (&quad)[4]) override;
  void drawTriangles(const ov::Texture* texture, ov::BlendMode blend,
                     std::span<const ov::Vertex> vertices, std::span<const int> indices) override;
  void pushClip(const ov::Rect& worldRect) override;
  void popClip() override;
  void freezeBelow() override;
  FrameStats lastFrameStats() const override { return {}; }

  // What the last frame drew, in order, and the colour it cleared to.
  const std::vector<RecordedGeometry>& geometry() const { return geometry_; }
  ov::Color4B clearColor() const { return clearColor_; }
  // The number of quads among the geometry (triangle lists not counted).
  int quadCount() const { return quads_; }
  // How many of the first pieces make the still backdrop (the frame's first freezeBelow); none
  // when the frame froze nothing.
  std::optional<std::size_t> backdropPieces() const { return backdropPieces_; }

 private:
  bool clippedAway() const;

  std::vector<RecordedGeometry> geometry_;
  std::vector<ov::Rect> clips_;
  ov::Color4B clearColor_;
  int quads_ = 0;
  std::optional<std::size_t> backdropPieces_;
};

}  // namespace bench

// Clips intersect as in the engine's batcher, and geometry under a clip of no area is dropped
// the same way.
#include "QuadRecorder.h"

namespace bench {

// Keeps a copy of each draw call's vertices and indices until the next beginFrame empties the
// list. A pushed clip is stored already intersected with the one around it, so the top of the
// stack alone decides whether a draw is kept and which clip goes with it. Textures are held by
// plain pointer and must outlive whoever reads them.
void QuadRecorder::beginFrame(ov::Color4B clearColor) {
  geometry_.clear();
  clips_.clear();
  clearColor_ = clearColor;
  quads_ = 0;
  backdropPieces_.reset();
}

void QuadRecorder::freezeBelow() {
  // A call under a clip is ignored, and the first one outside any clip wins: after 12 pieces it
  // stores 12.
  if (!backdropPieces_ && clips_.empty()) backdropPieces_ = geometry_.size();
}

void QuadRecorder::drawQuad(const ov::Texture* texture, ov::BlendMode blend,
                            const ov::Vertex (&quad)[4]) {
  if (clippedAway()) return;
  // Corners 1 and 2 are the edge both triangles share.
  geometry_.push_back({texture,
                       blend,
                       {std::begin(quad), std::end(quad)},
                       {0, 1, 2, 2, 1, 3},
                       clips_.empty() ? std::nullopt : std::optional(clips_.back())});
  ++quads_;
}

void QuadRecorder::drawTriangles(const ov::Texture* texture, ov::BlendMode blend,
                                 std::span<const ov::Vertex> vertices,
                                 std::span<const int> indices) {
  if (clippedAway() || indices.empty()) return;
  geometry_.push_back({texture,
                       blend,
                       {vertices.begin(), vertices.end()},
                       {indices.begin(), indices.end()},
                       clips_.empty() ? std::nullopt : std::optional(clips_.back())});
}

void QuadRecorder::pushClip(const ov::Rect& worldRect) {
  clips_.push_back(clips_.empty() ? worldRect : clips_.back().intersection(worldRect));
}

void QuadRecorder::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

bool QuadRecorder::clippedAway() const {
  return !clips_.empty() && (clips_.back().size.width <= 0.0f || clips_.back().size.height <= 0.0f);
}

}  // namespace bench

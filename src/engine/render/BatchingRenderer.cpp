// A clip that intersects to nothing drops geometry here instead of trusting every backend to
// treat a zero-sized clip rectangle as "draw nothing".
#include "engine/render/BatchingRenderer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "toolchain/Ranges.h"

namespace ov {

void BatchingRenderer::beginFrame(Color4B clearColor) {
  batch_.vertices.clear();
  batch_.indices.clear();
  clips_.clear();
  stats_ = {};
  startFrame(clearColor);
  applyClip(nullptr);
}

void BatchingRenderer::endFrame() {
  flush();
  if (!clips_.empty()) {
    clips_.clear();
    applyClip(nullptr);
  }
  finishFrame();
  lastStats_ = stats_;
}

void BatchingRenderer::drawQuad(const Texture* texture, BlendMode blend, const Vertex (&quad)[4]) {
  if (clippedAway()) return;
  prepareBatch(texture, blend);
  const int base = static_cast<int>(batch_.vertices.size());
  batch_.vertices.insert(batch_.vertices.end(), std::begin(quad), std::end(quad));
  for (int index : kQuadIndices) batch_.indices.push_back(base + index);
  ++stats_.quads;
}

void BatchingRenderer::drawTriangles(const Texture* texture, BlendMode blend,
                                     std::span<const Vertex> vertices,
                                     std::span<const int> indices) {
  if (clippedAway() || indices.empty()) return;
  const int count = static_cast<int>(vertices.size());
  // A stray index would make the backend read past the vertices; such geometry is a bug in the
  // caller and is refused whole.
  const bool valid = indices.size() % 3 == 0 && toolchain::ranges::all_of(indices, [count](int i) {
                       return i >= 0 && i < count;
                     });
  if (!valid) {
    logErrorOnce("render", "refused triangles with indices outside their vertices");
    return;
  }
  prepareBatch(texture, blend);
  const int base = static_cast<int>(batch_.vertices.size());
  batch_.vertices.insert(batch_.vertices.end(), vertices.begin(), vertices.end());
  for (int index : indices) batch_.indices.push_back(base + index);
}

void BatchingRenderer::pushClip(const Rect& worldRect) {
  flush();
  clips_.push_back(clips_.empty() ? worldRect : clips_.back().intersection(worldRect));
  applyClip(&clips_.back());
}

void BatchingRenderer::popClip() {
  if (clips_.empty()) return;
  flush();
  clips_.pop_back();
  applyClip(clips_.empty() ? nullptr : &clips_.back());
}

std::optional<Rect> BatchingRenderer::currentClip() const {
  if (clips_.empty()) return std::nullopt;
  return clips_.back();
}

void BatchingRenderer::flush() {
  if (!batch_.indices.empty()) {
    submit(batch_);
    ++stats_.drawCalls;
  }
  batch_.vertices.clear();
  batch_.indices.clear();
}

void BatchingRenderer::prepareBatch(const Texture* texture, BlendMode blend) {
  if (texture != batch_.texture || blend != batch_.blend) flush();
  batch_.texture = texture;
  batch_.blend = blend;
}

bool BatchingRenderer::clippedAway() const {
  return !clips_.empty() && (clips_.back().size.width <= 0.0f || clips_.back().size.height <= 0.0f);
}

}  // namespace ov

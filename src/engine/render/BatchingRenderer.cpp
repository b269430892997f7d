// A clip that intersects to nothing drops geometry here instead of trusting every backend to
// treat a zero-sized clip rectangle as "draw nothing".
#include "engine/render/BatchingRenderer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "toolchain/Ranges.h"

namespace ov {

void BatchingRenderer::beginFrame(Color4B clearColor) {
  // Every frame starts from the same batch state, so equal geometry hashes equal.
  batch_.texture = nullptr;
  batch_.blend = BlendMode::Alpha;
  batch_.vertices.clear();
  batch_.indices.clear();
  clips_.clear();
  stats_ = {};
  startFrame(clearColor);
  applyClip(nullptr);
  // Only a frame after one that froze its backdrop pays for hashing and holding back.
  hashing_ = frozeLastFrame_ && keepsBackdrops();
  holding_ = hashing_;
  frozeThisFrame_ = false;
  heldCount_ = 0;
  geometryHash_ = kHashSeed;
}

void BatchingRenderer::endFrame() {
  flush();
  releaseHeld();
  if (!clips_.empty()) {
    clips_.clear();
    applyClip(nullptr);
  }
  // A backdrop no frame froze any more is let go at once: it holds a whole screen.
  if (kept_ && !frozeThisFrame_) {
    dropBackdrop();
    kept_ = false;
  }
  if (!frozeThisFrame_) lastFreezeHash_ = 0;
  frozeLastFrame_ = frozeThisFrame_;
  finishFrame();
  lastStats_ = stats_;
}

void BatchingRenderer::drawQuad(const Texture* texture, BlendMode blend, const Vertex (&quad)[4]) {
  if (clippedAway()) return;
  prepareBatch(texture, blend);
  if (hashing_) {
    for (const Vertex& vertex : quad) mixIntoHash(vertex);
  }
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
  if (hashing_) {
    for (const Vertex& vertex : vertices) mixIntoHash(vertex);
    for (int index : indices) mixIntoHash(static_cast<std::uint32_t>(index));
  }
  const int base = static_cast<int>(batch_.vertices.size());
  batch_.vertices.insert(batch_.vertices.end(), vertices.begin(), vertices.end());
  for (int index : indices) batch_.indices.push_back(base + index);
}

void BatchingRenderer::pushClip(const Rect& worldRect) {
  flush();
  clips_.push_back(clips_.empty() ? worldRect : clips_.back().intersection(worldRect));
  setClip(&clips_.back());
}

void BatchingRenderer::popClip() {
  if (clips_.empty()) return;
  flush();
  clips_.pop_back();
  setClip(clips_.empty() ? nullptr : &clips_.back());
}

void BatchingRenderer::setClip(const Rect* worldRect) {
  if (hashing_) {
    mixIntoHash(worldRect ? 1u : 0u);
    if (worldRect) {
      for (float edge : {worldRect->minX(), worldRect->minY(), worldRect->maxX(), worldRect->maxY()})
        mixIntoHash(edge);
    }
  }
  if (!holding_) {
    applyClip(worldRect);
    return;
  }
  Held& held = hold();
  held.isClip = true;
  held.clip = worldRect ? std::optional<Rect>(*worldRect) : std::nullopt;
}

void BatchingRenderer::freezeBelow() {
  // Only the first freeze of a frame, and only one outside every clip, stands for a backdrop.
  if (frozeThisFrame_ || !clips_.empty() || !keepsBackdrops()) return;
  frozeThisFrame_ = true;
  if (!hashing_) {
    lastFreezeHash_ = 0;  // not known: this frame came after one without a freeze
    return;
  }
  flush();
  const bool held = holding_;
  holding_ = false;
  if (held && kept_ && keptHash_ == geometryHash_ && showBackdrop()) {
    heldCount_ = 0;
    ++stats_.drawCalls;
  } else {
    releaseHeld();
    // Kept once it has stood still for two frames, so a backdrop that keeps changing costs no
    // copies.
    if (geometryHash_ == lastFreezeHash_ && !(kept_ && keptHash_ == geometryHash_)) {
      keepBackdrop();
      kept_ = true;
      keptHash_ = geometryHash_;
    }
  }
  lastFreezeHash_ = geometryHash_;
}

BatchingRenderer::Held& BatchingRenderer::hold() {
  if (heldCount_ == held_.size()) held_.emplace_back();
  return held_[heldCount_++];
}

void BatchingRenderer::releaseHeld() {
  for (std::size_t i = 0; i < heldCount_; ++i) {
    Held& held = held_[i];
    if (held.isClip) {
      applyClip(held.clip ? &*held.clip : nullptr);
    } else {
      submit(held.batch);
      ++stats_.drawCalls;
    }
  }
  heldCount_ = 0;
  holding_ = false;
}

void BatchingRenderer::mixIntoHash(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  mixIntoHash(bits);
}

void BatchingRenderer::mixIntoHash(const Vertex& vertex) {
  mixIntoHash(vertex.position.x);
  mixIntoHash(vertex.position.y);
  mixIntoHash(std::uint32_t(vertex.color.r) | std::uint32_t(vertex.color.g) << 8 |
              std::uint32_t(vertex.color.b) << 16 | std::uint32_t(vertex.color.a) << 24);
  mixIntoHash(vertex.texCoord.x);
  mixIntoHash(vertex.texCoord.y);
}

std::optional<Rect> BatchingRenderer::currentClip() const {
  if (clips_.empty()) return std::nullopt;
  return clips_.back();
}

void BatchingRenderer::flush() {
  if (!batch_.indices.empty() && holding_) {
    // Swapped, not copied: the held entry's storage of an earlier frame comes back to batch_.
    Held& held = hold();
    held.isClip = false;
    held.batch.texture = batch_.texture;
    held.batch.blend = batch_.blend;
    std::swap(held.batch.vertices, batch_.vertices);
    std::swap(held.batch.indices, batch_.indices);
  } else if (!batch_.indices.empty()) {
    submit(batch_);
    ++stats_.drawCalls;
  }
  batch_.vertices.clear();
  batch_.indices.clear();
}

void BatchingRenderer::prepareBatch(const Texture* texture, BlendMode blend) {
  if (texture != batch_.texture || blend != batch_.blend) {
    flush();
    if (hashing_) {
      mixIntoHash(static_cast<std::uint32_t>(texture ? texture->serial() : 0));
      mixIntoHash(static_cast<std::uint32_t>((texture ? texture->serial() : 0) >> 32));
      mixIntoHash(static_cast<std::uint32_t>(blend));
    }
  }
  batch_.texture = texture;
  batch_.blend = blend;
}

bool BatchingRenderer::clippedAway() const {
  return !clips_.empty() && (clips_.back().size.width <= 0.0f || clips_.back().size.height <= 0.0f);
}

}  // namespace ov

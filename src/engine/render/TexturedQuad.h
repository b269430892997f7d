// Builds the four world-space vertices of an axis-aligned piece of a node: every label glyph,
// particle and text picture goes through here, so they all reach Renderer::drawQuad in the one
// corner order the batcher expects.
#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/Renderer.h"

namespace ov {

// A rectangle of a texture in pixels, origin at the texture's top left, y down.
struct TexturePixelRect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

// Fills quad (bottom-left, bottom-right, top-left, top-right) with the local rectangle mapped
// by the transform and the texture rectangle normalised by the texture size (pixels). A zero
// texture size gives zero texture coordinates (plain colour).
inline void fillTexturedQuad(const AffineTransform& transform, const Rect& local,
                             const TexturePixelRect& pixels, float textureWidth,
                             float textureHeight, Color4B color, Vertex (&quad)[4]) {
  const float invW = textureWidth > 0.0f ? 1.0f / textureWidth : 0.0f;
  const float invH = textureHeight > 0.0f ? 1.0f / textureHeight : 0.0f;
  const float u0 = pixels.x * invW, u1 = (pixels.x + pixels.width) * invW;
  const float v0 = pixels.y * invH, v1 = (pixels.y + pixels.height) * invH;
  quad[0] = {transform.apply({local.minX(), local.minY()}), color, {u0, v1}};
  quad[1] = {transform.apply({local.maxX(), local.minY()}), color, {u1, v1}};
  quad[2] = {transform.apply({local.minX(), local.maxY()}), color, {u0, v0}};
  quad[3] = {transform.apply({local.maxX(), local.maxY()}), color, {u1, v0}};
}

// The node's displayed colour and opacity as a vertex colour.
inline Color4B displayedVertexColor(const Color3B& tint, std::uint8_t opacity) {
  return {tint.r, tint.g, tint.b, opacity};
}

}  // namespace ov

// What nodes draw into. A visit of the scene graph hands every node the renderer; nodes add
// textured, already transformed geometry in world (design-resolution) points, and the renderer
// batches consecutive geometry of one texture and blend mode into one draw call. Backends: SDL2
// (window or offscreen) and a null renderer that draws nothing.
#pragma once

#include <span>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace ov {

class Texture;

enum class BlendMode {
  Alpha,     // ordinary transparency
  Additive,  // light that adds up: glows, sparks
};

struct Vertex {
  Vec2 position;  // world points, origin lower left, y up
  Color4B color;  // multiplies the texel; opacity already folded into alpha
  Vec2 texCoord;  // 0..1 across the texture, origin at the texture's top left
};

class Renderer {
 public:
  struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
  };

  virtual ~Renderer() = default;

  virtual void beginFrame(Color4B clearColor) = 0;
  // Sends what is left of the frame and shows it.
  virtual void endFrame() = 0;

  // A quad in the order bottom-left, bottom-right, top-left, top-right. A null texture draws
  // plain colour.
  virtual void drawQuad(const Texture* texture, BlendMode blend, const Vertex (&quad)[4]) = 0;
  // Indexed triangles (progress timers, fans).
  virtual void drawTriangles(const Texture* texture, BlendMode blend,
                             std::span<const Vertex> vertices, std::span<const int> indices) = 0;

  // Clips what follows to a rectangle in world points; nested clips intersect, and popClip
  // restores the clip that was in force before the matching pushClip.
  virtual void pushClip(const Rect& worldRect) = 0;
  virtual void popClip() = 0;

  // Says that everything drawn so far in this frame is a still backdrop (a paused scene under the
  // dimming of a panel). A backend may keep a picture of it and show that again instead of
  // drawing it anew, for as long as the same geometry arrives before this call; by default it
  // is drawn every frame.
  virtual void freezeBelow() {}

  // Counts of the frame last ended.
  virtual FrameStats lastFrameStats() const = 0;
};

}  // namespace ov

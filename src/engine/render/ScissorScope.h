// The scissor test for one stretch of drawing: switched on with a world rectangle when the scope
// opens and back to the outer clip when it closes. A node that clips its children wraps their
// visit in one of these, so the clip-on and clip-off commands always come in pairs.
#pragma once

#include "engine/base/Rect.h"
#include "engine/render/Renderer.h"

namespace ov {

class ScissorScope {
 public:
  // worldRect in world points; nested scopes draw inside all of their rectangles.
  ScissorScope(Renderer& renderer, const Rect& worldRect) : renderer_(renderer) {
    renderer_.pushClip(worldRect);
  }
  ~ScissorScope() { renderer_.popClip(); }
  ScissorScope(const ScissorScope&) = delete;
  ScissorScope& operator=(const ScissorScope&) = delete;

 private:
  Renderer& renderer_;
};

}  // namespace ov

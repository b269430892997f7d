// A node that clips itself and its children to a rectangle of its own space: the scissor is
// switched on before the subtree is drawn and restored after it, so clipping nodes nest (the
// inner one draws inside both) and what follows the subtree draws unclipped again. Under a
// rotation the clip is the axis-aligned box round the rotated rectangle.
#pragma once

#include "engine/scene/Node.h"

namespace ov {

class ClippingRectNode : public Node {
 public:
  // Clips to region (points, in the node's space).
  static ClippingRectNode* create(const Rect& region);

  // Public for ov::create; use the factory above.
  ClippingRectNode();
  bool init() override;
  bool init(const Rect& region);

  void setClippingRegion(const Rect& region) { region_ = region; }
  const Rect& getClippingRegion() const { return region_; }
  // While disabled the node draws like a plain node.
  void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
  bool isClippingEnabled() const { return clippingEnabled_; }

  void visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) override;

 private:
  Rect region_;
  bool clippingEnabled_ = true;
};

}  // namespace ov

/*
 * Draws a node's subtree inside a ScissorScope built from its region in world space, or as a plain
 * node when it is hidden or its clipping is switched off.
 */
#include "engine/render/ClippingRectNode.h"

#include "engine/render/ScissorScope.h"

namespace ov {

ClippingRectNode::ClippingRectNode() = default;

ClippingRectNode* ClippingRectNode::create(const Rect& region) {
  return ov::create<ClippingRectNode>(region);
}

bool ClippingRectNode::init() {
  return init(Rect());
}

bool ClippingRectNode::init(const Rect& region) {
  if (!Node::init()) return false;
  region_ = region;
  return true;
}

void ClippingRectNode::visit(Renderer& renderer, const AffineTransform& parentTransform,
                             bool parentDirty) {
  if (!isVisible() || !clippingEnabled_) {
    Node::visit(renderer, parentTransform, parentDirty);
    return;
  }
  const bool dirty = updateWorldTransform(parentTransform, parentDirty);
  // Must follow updateWorldTransform, since it reads the cached transform; as a local it lives
  // until the subtree has been visited.
  const ScissorScope scissor(renderer, getWorldTransformCache().applyToRect(region_));
  visitChildrenAndSelf(renderer, dirty);
}

}  // namespace ov

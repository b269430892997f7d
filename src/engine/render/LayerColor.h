// A layer filled with one colour: backgrounds and the dimming behind panels. Its colour and
// opacity are the node's, so fades and tints act on it like on any node.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"

namespace ov {

class LayerColor : public Layer {
 public:
  // Fills the design area.
  static LayerColor* create(Color4B color);
  // Fills width x height points from the layer's lower-left corner.
  static LayerColor* create(Color4B color, float width, float height);

  // Public for ov::create; use the factories above.
  LayerColor();
  bool init(Color4B color);
  bool init(Color4B color, float width, float height);

  void draw(Renderer& renderer, const AffineTransform& worldTransform) override;
};

}  // namespace ov

// A layer filled with one colour: backgrounds and the dimming behind panels. Its colour and
// opacity are the node's, so fades and tints act on it like on any node; they do not cascade to
// its children, which keep their own looks.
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

  // Whether the layer dims a still scene: what is drawn under it, and the dimming, may then be
  // kept as one picture and shown again while nothing under it changes (Renderer::freezeBelow).
  void setFreezesWhatIsBelow(bool freezes) { freezesWhatIsBelow_ = freezes; }

  void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

 private:
  bool freezesWhatIsBelow_ = false;
};

}  // namespace ov

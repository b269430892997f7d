// One untextured quad per colour layer; it batches with other plain-colour geometry.
#include "engine/render/LayerColor.h"

#include "engine/render/Renderer.h"

namespace ov {

LayerColor::LayerColor() = default;

LayerColor* LayerColor::create(Color4B color) {
  return ov::create<LayerColor>(color);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
  return ov::create<LayerColor>(color, width, height);
}

bool LayerColor::init(Color4B color) {
  if (!Layer::init()) return false;
  // The fill is this layer's own look: buttons and pictures on a dimming layer keep theirs.
  setCascadeOpacityEnabled(false);
  setCascadeColorEnabled(false);
  setColor(Color3B{color.r, color.g, color.b});
  setOpacity(color.a);
  return true;
}

bool LayerColor::init(Color4B color, float width, float height) {
  if (!init(color)) return false;
  setContentSize(Size(width, height));
  return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& worldTransform) {
  if (getDisplayedOpacity() == 0) return;
  const Color3B tint = getDisplayedColor();
  const Color4B color{tint.r, tint.g, tint.b, getDisplayedOpacity()};
  const Size size = getContentSize();
  const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
  Vertex quad[4];
  for (int i = 0; i < 4; ++i) quad[i] = {worldTransform.apply(corners[i]), color, {}};
  renderer.drawQuad(nullptr, BlendMode::Alpha, quad);
  if (freezesWhatIsBelow_) renderer.freezeBelow();
}

}  // namespace ov

// Sprite frames are plain records; the geometry is interpreted by Sprite.
#include "engine/render/SpriteFrame.h"

namespace ov {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
  return ov::create<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture) {
  // The test must come before the size is read from the texture.
  if (!texture) return nullptr;
  const Size size = texture->getContentSize();
  // With no offset and equal sizes, Sprite's quad fills the content box exactly.
  return create(texture, Rect(Vec2(), size), false, Vec2(), size);
}

bool SpriteFrame::init(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
  // Refusing a null texture here is what lets Sprite::updateQuad() use a frame's texture without
  // testing it.
  if (!texture) return false;
  texture_ = texture;
  rect_ = rect;
  rotated_ = rotated;
  offset_ = offset;
  originalSize_ = originalSize;
  return true;
}

}  // namespace ov

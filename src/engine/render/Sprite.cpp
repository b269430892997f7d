// The quad of a trimmed frame sits where the picture sat before trimming: its centre is the
// content box's centre moved by the frame offset. Rotated frames are stored turned 90 degrees
// clockwise, so their texture corners are taken one quarter turn round.
#include "engine/render/Sprite.h"

#include <utility>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TexturedQuad.h"

namespace ov {
namespace {

// The values 0 to 3 index quad_, and draw() copies corners by plain index, so this order is also
// the one drawQuad receives.
enum Corner { kBottomLeft, kBottomRight, kTopLeft, kTopRight };

}  // namespace

Sprite::Sprite() = default;

Sprite* Sprite::create() {
  return ov::create<Sprite>();
}

Sprite* Sprite::create(const std::string& fileName) {
  // A missing picture travels on as a null texture and then a null frame, and ends as an empty
  // sprite instead of a failed create.
  return createWithTexture(TextureCache::getInstance()->addImage(fileName));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  return createWithSpriteFrame(SpriteFrame::createWithTexture(texture));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return ov::create<Sprite>(frame);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
  return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

bool Sprite::init() {
  return init(nullptr);
}

bool Sprite::init(SpriteFrame* frame) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setSpriteFrame(frame);
  return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  frame_ = frame;
  // The untrimmed size is used, so frames trimmed differently but cut from equal originals leave
  // the node's size unchanged.
  setContentSize(frame ? frame->getOriginalSize() : Size());
  updateQuad();
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  // Null is caught here because the pointer overload would take it as a request to empty the
  // sprite.
  if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)) {
    setSpriteFrame(frame);
  }
}

void Sprite::setFlippedX(bool flipped) {
  if (flippedX_ == flipped) return;
  flippedX_ = flipped;
  updateQuad();
}

void Sprite::setFlippedY(bool flipped) {
  if (flippedY_ == flipped) return;
  flippedY_ = flipped;
  updateQuad();
}

void Sprite::updateQuad() {
  if (!frame_) {
    // Clearing all four corners keeps localQuad() from returning the geometry of the previous
    // frame.
    for (Vertex& v : quad_) v = {};
    return;
  }
  const Rect& rect = frame_->getRect();
  const Size source = frame_->getOriginalSize();
  const Size trimmed = rect.size;
  Vec2 offset = frame_->getOffset();
  // Mirroring happens about the centre of the content box, so the offset changes sign. With source
  // width 100, trimmed width 60 and offset 10 the quad spans 30 to 90; flipped, it spans 10 to 70.
  if (flippedX_) offset.x = -offset.x;
  if (flippedY_) offset.y = -offset.y;
  const float x0 = (source.width - trimmed.width) * 0.5f + offset.x;
  const float y0 = (source.height - trimmed.height) * 0.5f + offset.y;
  const float x1 = x0 + trimmed.width;
  const float y1 = y0 + trimmed.height;
  quad_[kBottomLeft].position = {x0, y0};
  quad_[kBottomRight].position = {x1, y0};
  quad_[kTopLeft].position = {x0, y1};
  quad_[kTopRight].position = {x1, y1};

  const Texture* texture = frame_->getTexture();
  // A texture without pixels divides by 1, which keeps the coordinates finite.
  const float texW = texture->getPixelsWide() > 0 ? float(texture->getPixelsWide()) : 1.0f;
  const float texH = texture->getPixelsHigh() > 0 ? float(texture->getPixelsHigh()) : 1.0f;
  const bool rotated = frame_->isRotated();
  // A rotated picture occupies height x width pixels of the texture.
  const float storedW = rotated ? trimmed.height : trimmed.width;
  const float storedH = rotated ? trimmed.width : trimmed.height;
  // A rotated 60 x 40 picture stored at (10, 20) in a 200 x 100 texture covers 40 x 60 pixels,
  // giving left 0.05, right 0.25, top 0.2 and bottom 0.8.
  const float left = rect.minX() / texW, right = (rect.minX() + storedW) / texW;
  const float top = rect.minY() / texH, bottom = (rect.minY() + storedH) / texH;
  if (rotated) {
    // The clockwise turn moved the upright picture's bottom-left corner to the stored top-left and
    // its top-left corner to the stored top-right.
    quad_[kBottomLeft].texCoord = {left, top};
    quad_[kBottomRight].texCoord = {left, bottom};
    quad_[kTopLeft].texCoord = {right, top};
    quad_[kTopRight].texCoord = {right, bottom};
  } else {
    quad_[kBottomLeft].texCoord = {left, bottom};
    quad_[kBottomRight].texCoord = {right, bottom};
    quad_[kTopLeft].texCoord = {left, top};
    quad_[kTopRight].texCoord = {right, top};
  }
  // The flips come after the rotation choice and swap corners of the upright picture, so they work
  // alike for both storage forms.
  if (flippedX_) {
    std::swap(quad_[kBottomLeft].texCoord, quad_[kBottomRight].texCoord);
    std::swap(quad_[kTopLeft].texCoord, quad_[kTopRight].texCoord);
  }
  if (flippedY_) {
    std::swap(quad_[kBottomLeft].texCoord, quad_[kTopLeft].texCoord);
    std::swap(quad_[kBottomRight].texCoord, quad_[kTopRight].texCoord);
  }
}

void Sprite::draw(Renderer& renderer, const AffineTransform& worldTransform) {
  // The frame test also guards the texture access below.
  if (!frame_ || getDisplayedOpacity() == 0) return;
  const Color4B color = displayedVertexColor(getDisplayedColor(), getDisplayedOpacity());
  Vertex world[4];
  for (int i = 0; i < 4; ++i) {
    // quad_ itself stays in local space and without colour, so moving, tinting or fading the node
    // needs no updateQuad().
    world[i] = {worldTransform.apply(quad_[i].position), color, quad_[i].texCoord};
  }
  renderer.drawQuad(frame_->getTexture(), blend_, world);
}

}  // namespace ov

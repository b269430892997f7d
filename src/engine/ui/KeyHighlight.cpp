// The face is the visible picture that covers the most of the window among the target and its
// descendants. The halo is a copy of it a little larger than the face, behind all of the
// target; the shine a faint copy over the face; both are added as light and hang on the target,
// so they move, scale and hide with it.
#include "engine/ui/KeyHighlight.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RoundedPanel.h"
#include "engine/render/Sprite.h"

namespace ov {
namespace {

constexpr Color3B kGlowColor{255, 214, 96};
constexpr float kHaloScale = 1.14f;
constexpr std::uint8_t kHaloOpacity = 230;
constexpr std::uint8_t kShineOpacity = 60;
constexpr int kOnTop = 0x7fff;
// The rounded glow of a target without a picture: its box and a margin all round.
constexpr float kBoxMargin = 8.0f;
constexpr Color4B kBoxFill{255, 214, 96, 110};

float windowArea(const Node& node) {
  const Size size = node.getContentSize();
  const Vec2 origin = node.convertToWorldSpace(Vec2());
  const Vec2 across = node.convertToWorldSpace(Vec2(size.width, 0)) - origin;
  const Vec2 up = node.convertToWorldSpace(Vec2(0, size.height)) - origin;
  return std::fabs(across.cross(up));
}

void findFace(Node& node, Sprite*& face, float& faceArea) {
  if (!node.isVisible() || node.getTag() == KeyHighlight::kTag) return;
  if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->getSpriteFrame()) {
    const float area = windowArea(*sprite);
    if (area > faceArea) {
      face = sprite;
      faceArea = area;
    }
  }
  for (Node* child : node.getChildren()) findFace(*child, face, faceArea);
}

// A copy of the face's picture, added as light.
Sprite* lightCopy(const Sprite& face, std::uint8_t opacity) {
  Sprite* copy = Sprite::createWithSpriteFrame(face.getSpriteFrame());
  copy->setFlippedX(face.isFlippedX());
  copy->setFlippedY(face.isFlippedY());
  copy->setBlendMode(BlendMode::Additive);
  copy->setColor(kGlowColor);
  copy->setOpacity(opacity);
  return copy;
}

// The halo: the face's picture a little larger than the face, behind all of the target.
Sprite* addHalo(Node& target, const Sprite& face) {
  Sprite* halo = lightCopy(face, kHaloOpacity);
  const Size size = face.getContentSize();
  const auto inTarget = [&](float x, float y) {
    return target.convertToNodeSpace(face.convertToWorldSpace(Vec2(x, y)));
  };
  const Vec2 centre = inTarget(size.width / 2, size.height / 2);
  const float width = 2 * inTarget(size.width, size.height / 2).distance(centre);
  const float height = 2 * inTarget(size.width / 2, size.height).distance(centre);
  halo->setPosition(centre);
  halo->setScaleX(kHaloScale * width / std::max(size.width, 1.0f));
  halo->setScaleY(kHaloScale * height / std::max(size.height, 1.0f));
  target.addChild(halo, -1, KeyHighlight::kTag);
  return halo;
}

// The shine: the face's picture over itself.
Sprite* addShine(Sprite& face) {
  Sprite* shine = lightCopy(face, kShineOpacity);
  const Size size = face.getContentSize();
  shine->setPosition(size.width / 2, size.height / 2);
  face.addChild(shine, kOnTop, KeyHighlight::kTag);
  return shine;
}

// A soft rounded glow over a target without a picture.
Node* roundedGlow(Node& target, const Rect& box) {
  const Size size(box.size.width + 2 * kBoxMargin, box.size.height + 2 * kBoxMargin);
  Node* glow = RoundedPanel::create(size, {std::min(size.width, size.height) / 2, kBoxFill});
  if (!glow) return nullptr;
  glow->setPosition(box.midX(), box.midY());
  target.addChild(glow, kOnTop, KeyHighlight::kTag);
  return glow;
}

}  // namespace

KeyHighlight::~KeyHighlight() {
  clear();
}

void KeyHighlight::showOn(Node* target, const Rect& box) {
  clear();
  if (!target) return;
  Sprite* face = nullptr;
  float faceArea = 0.0f;
  findFace(*target, face, faceArea);
  if (!face) {
    halo_ = roundedGlow(*target, box);
    return;
  }
  halo_ = addHalo(*target, *face);
  shine_ = addShine(*face);
}

void KeyHighlight::clear() {
  for (RefPtr<Node>* glow : {&halo_, &shine_}) {
    if (*glow) (*glow)->removeFromParentAndCleanup(true);
    *glow = nullptr;
  }
}

}  // namespace ov

// The blast area's odd placement (more of it right of and above the bomb) is part of how the
// levels play; the integer steps keep hit tests on whole points like the catch test.
#include "game/items/Bomb.h"

#include <string>
#include <vector>

#include "engine/action/Animate.h"
#include "engine/action/CallFunc.h"
#include "engine/action/Sequence.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/items/ItemCatch.h"

namespace {

constexpr const char* kBombAnimation = "bomb";
constexpr int kBombFrames = 12;
constexpr float kBombFrameSeconds = 0.05f;
constexpr double kBlastShare = 0.7;

// The cache is asked first, so the twelve frames are looked up only when no "bomb" animation is
// stored yet; later explosions share the stored one.
ov::Animation* bombAnimation() {
  ov::AnimationCache* cache = ov::AnimationCache::getInstance();
  if (ov::Animation* cached = cache->getAnimation(kBombAnimation)) return cached;
  std::vector<ov::SpriteFrame*> frames;
  for (int i = 0; i < kBombFrames; ++i) {
    frames.push_back(ov::SpriteFrameCache::getInstance()->getSpriteFrameByName(
        std::string(kBombAnimation) + "_" + std::to_string(i) + ".png"));
  }
  ov::Animation* animation = ov::Animation::create(frames, kBombFrameSeconds);
  cache->addAnimation(animation, kBombAnimation);
  return animation;
}

}  // namespace

Bomb* Bomb::create() {
  return ov::create<Bomb>();
}

bool Bomb::init() {
  if (!ov::Node::init()) return false;
  ov::Animation* animation = bombAnimation();
  sprite = ov::Sprite::createWithSpriteFrameName(std::string(kBombAnimation) + "_0.png");
  addChild(sprite);
  // The callback only sets a flag 12 x 0.05 = 0.6 s later; the bomb stays in the scene and in its
  // list until BlastPass::run next walks past it and takes it out.
  sprite->runAction(ov::Sequence::create(ov::Animate::create(animation),
                                         ov::CallFunc::create([this] { bombFinishCallback(); })));
  return true;
}

// Matters only until BlastPass::run has marked the bomb applied; a later change no longer destroys
// anything.
void Bomb::setType(bool isDestroying) {
  destroying = isDestroying;
}

void Bomb::bombFinishCallback() {
  finished = true;
}

bool Bomb::checkCollision(const ItemCatch* item) const {
  const ov::Size itemSize = item->getSpriteContentSize();
  const ov::Size blastSize = sprite->getContentSize();
  const int width = static_cast<int>(itemSize.width);
  const int height = static_cast<int>(itemSize.height);
  // For a 200 point wide picture this gives 140; a fraction would be cut off, not rounded.
  const int blastWidth = static_cast<int>(static_cast<double>(blastSize.width) * kBlastShare);
  const int blastHeight = static_cast<int>(static_cast<double>(blastSize.height) * kBlastShare);
  const int itemLeft = static_cast<int>(item->getPositionX() - static_cast<float>(width / 2));
  const int itemBottom = static_cast<int>(item->getPositionY() - static_cast<float>(height / 2));
  // Multiplying before dividing keeps the 35 % in integer arithmetic, where 7 / 20 alone would be
  // 0. With a blast width of 140 the offset is 49, so a bomb at x = 500 reaches from 451 to 591.
  const int blastLeft =
      static_cast<int>(getPositionX() - static_cast<float>((7 * blastWidth) / 20));
  const int blastBottom =
      static_cast<int>(getPositionY() - static_cast<float>((7 * blastHeight) / 20));
  // Strict comparisons on both axes: with a blast from 451 to 591, an item whose left edge is 591
  // is spared and one at 590 is hit, provided the heights overlap too.
  return blastLeft + blastWidth > itemLeft && itemLeft + width > blastLeft &&
         blastBottom + blastHeight > itemBottom && itemBottom + height > blastBottom;
}

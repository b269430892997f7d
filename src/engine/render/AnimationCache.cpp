// Named frame animations.
#include "engine/render/AnimationCache.h"

#include <memory>

namespace ov {
namespace {

std::unique_ptr<AnimationCache>& instanceSlot() {
  static std::unique_ptr<AnimationCache> instance;
  return instance;
}

}  // namespace

AnimationCache* AnimationCache::getInstance() {
  auto& slot = instanceSlot();
  if (!slot) slot.reset(new AnimationCache());
  return slot.get();
}

void AnimationCache::destroyInstance() {
  instanceSlot().reset();
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
  if (animation) animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
  const auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) {
  animations_.erase(name);
}

}  // namespace ov

// Named frame animations.
#include "engine/render/AnimationCache.h"

#include "engine/base/InstanceSlot.h"

namespace ov {

// Shares one map from names to animations through a single instance.
AnimationCache* AnimationCache::getInstance() {
  return InstanceSlot<AnimationCache>::get([] { return new AnimationCache(); });
}

void AnimationCache::destroyInstance() {
  InstanceSlot<AnimationCache>::reset();
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
  // A null animation leaves the name's present entry in place.
  if (animation) animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
  const auto it = animations_.find(name);
  // The pointer is borrowed: a caller keeping it past a replacement needs its own reference.
  return it == animations_.end() ? nullptr : it->second.get();
}

}  // namespace ov

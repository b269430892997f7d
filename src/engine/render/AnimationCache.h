// The animation cache: frame animations kept under a name, so every request for "bomb" or
// "car0_chain" gets the same animation.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/render/Animation.h"

namespace ov {

class AnimationCache {
 public:
  static AnimationCache* getInstance();
  static void destroyInstance();

  // Adds or replaces the animation under the name; the cache holds a reference.
  void addAnimation(Animation* animation, const std::string& name);
  // Null when no animation has that name (a normal question, not logged).
  Animation* getAnimation(const std::string& name) const;

 private:
  AnimationCache() = default;

  std::unordered_map<std::string, RefPtr<Animation>> animations_;
};

}  // namespace ov

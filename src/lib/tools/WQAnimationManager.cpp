// Frame names are built with std::string, so long stems never overflow a fixed buffer.
#include "lib/tools/WQAnimationManager.h"

#include <string>
#include <vector>

#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

std::string numberedPicture(const std::string& stem, int index) {
  return stem + "_" + std::to_string(index) + ".png";
}

}  // namespace

ov::Animation* WQAnimationManager::getAnimationByName(const char* name, int count, float delay) {
  const std::string key = name != nullptr ? name : "";
  ov::AnimationCache* cache = ov::AnimationCache::getInstance();
  // A hit ignores count and delay: if a name was first asked for with 4 frames, a later call for 8
  // still gets the 4-frame animation.
  if (ov::Animation* cached = cache->getAnimation(key)) return cached;
  std::vector<ov::SpriteFrame*> frames;
  ov::SpriteFrameCache* frameCache = ov::SpriteFrameCache::getInstance();
  for (int i = 0; i < count; ++i) {
    frames.push_back(frameCache->getSpriteFrameByName(numberedPicture(key, i)));
  }
  ov::Animation* animation = ov::Animation::create(frames, delay, 1);
  cache->addAnimation(animation, key);
  return animation;
}

// Nothing is looked up or stored in the animation cache here, so each call builds its own
// animation and may use another count or delay for the same stem.
ov::Animation* WQAnimationManager::getAnimationByNameFromPic(const char* stem, int count,
                                                             float delay) {
  const std::string base = stem != nullptr ? stem : "";
  std::vector<ov::SpriteFrame*> frames;
  ov::TextureCache* textures = ov::TextureCache::getInstance();
  for (int i = 0; i < count; ++i) {
    ov::Texture* texture = textures->addImage(numberedPicture(base, i));
    // A picture without a texture is skipped, so the animation gets shorter: 3 loadable files out
    // of 4 give three frames.
    if (texture != nullptr) frames.push_back(ov::SpriteFrame::createWithTexture(texture));
  }
  ov::Animation* animation = ov::Animation::create(frames, delay, 1);
  animation->setRestoreOriginalFrame(false);
  return animation;
}

ov::Animation* WQAnimationManager::getAnimationByFirstFrameName(const char* firstFrame, int count,
                                                                float delay) {
  std::string stem = firstFrame != nullptr ? firstFrame : "";
  const std::size_t underscore = stem.rfind('_');
  // Cutting at the last '_' keeps earlier ones in the stem. The index cut off is not used:
  // "car0_chain_3.png" also starts at car0_chain_0.png and shares the cache entry "car0_chain".
  if (underscore != std::string::npos) stem.erase(underscore);
  return getAnimationByName(stem.c_str(), count, delay);
}

// The sprite-frame cache: the frames of every loaded sprite sheet under their frame names, and
// which frames file brought which names, so a screen can take its sheet out again.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"

namespace ov {

class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();
  static void destroyInstance();

  // Loads a frames file by resource name and the texture its metadata names (looked up beside
  // the frames file). Adding a file that is already loaded does nothing. False, logged once by
  // name, when the file or its texture is missing or unreadable; the cache is then unchanged.
  bool addSpriteFramesWithFile(const std::string& plistName);
  // Takes out every frame name the file listed (whichever sheet put it there last) and forgets
  // that the file was loaded. Textures stay in the texture cache.
  void removeSpriteFramesFromFile(const std::string& plistName);
  bool isSpriteFramesFileLoaded(const std::string& plistName) const;

  // Adds or replaces one frame under a name; the cache holds a reference.
  void addSpriteFrame(SpriteFrame* frame, const std::string& frameName);
  // The frame of the name; null, logged once by name, when no loaded sheet has it.
  SpriteFrame* getSpriteFrameByName(const std::string& frameName) const;

 private:
  SpriteFrameCache() = default;

  std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
  std::unordered_map<std::string, std::vector<std::string>> framesOfFile_;
};

}  // namespace ov

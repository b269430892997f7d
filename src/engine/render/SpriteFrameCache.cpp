// A sheet's texture is named relative to its frames file, so sheets in a sub-folder find their
// picture beside them.
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/InstanceSlot.h"
#include "engine/base/Log.h"
#include "engine/render/FramesFile.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "res";

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  return InstanceSlot<SpriteFrameCache>::get([] { return new SpriteFrameCache(); });
}

void SpriteFrameCache::destroyInstance() {
  InstanceSlot<SpriteFrameCache>::reset();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
  // Besides saving the work, this keeps the file's name list from being appended to a second time.
  if (isSpriteFramesFileLoaded(plistName)) return true;
  FileUtils* files = FileUtils::getInstance();
  const std::string fullPath = files->fullPathForFilename(plistName);
  std::string text;
  if (fullPath.empty() || !files->readFile(fullPath, text)) {
    logErrorOnce(kLog, "missing frames file " + plistName);
    return false;
  }
  FramesFile sheet;
  if (!parseFramesFile(text, sheet)) {
    logErrorOnce(kLog, "unreadable frames file " + plistName);
    return false;
  }
  // For a frames file in a sub-folder, the folder becomes part of the texture's key in the texture
  // cache too.
  Texture* texture =
      TextureCache::getInstance()->addImage(folderOf(plistName) + sheet.textureFileName);
  // Every failure returns before framesOfFile_ is touched, so the file does not count as loaded
  // and a later call tries again.
  if (!texture) return false;
  // The lookup creates the entry, so even a sheet that lists no frames counts as loaded.
  std::vector<std::string>& names = framesOfFile_[plistName];
  for (const FrameDescription& frame : sheet.frames) {
    addSpriteFrame(
        SpriteFrame::create(texture, frame.rect, frame.rotated, frame.offset, frame.sourceSize),
        frame.name);
    names.push_back(frame.name);
  }
  return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistName) {
  const auto it = framesOfFile_.find(plistName);
  if (it == framesOfFile_.end()) return;
  // Only the cache's references go; a sprite showing one of these frames keeps it through its own
  // RefPtr. The names are read from the entry, so the entry is erased last.
  for (const std::string& name : it->second) frames_.erase(name);
  framesOfFile_.erase(it);
}

bool SpriteFrameCache::isSpriteFramesFileLoaded(const std::string& plistName) const {
  return framesOfFile_.contains(plistName);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& frameName) {
  // Null is never stored, so a null from getSpriteFrameByName() can only mean that the name is
  // absent.
  if (frame) frames_[frameName] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& frameName) const {
  const auto it = frames_.find(frameName);
  if (it == frames_.end()) {
    logErrorOnce(kLog, "missing frame " + frameName);
    return nullptr;
  }
  return it->second.get();
}

}  // namespace ov

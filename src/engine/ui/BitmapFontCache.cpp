#include "engine/ui/BitmapFontCache.h"

#include "engine/base/InstanceSlot.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "res";

}  // namespace

BitmapFontCache* BitmapFontCache::getInstance() {
  return InstanceSlot<BitmapFontCache>::get([] { return new BitmapFontCache(); });
}

void BitmapFontCache::destroyInstance() {
  InstanceSlot<BitmapFontCache>::reset();
}

BitmapFont* BitmapFontCache::fontForFile(const std::string& fntName) {
  if (const auto it = fonts_.find(fntName); it != fonts_.end()) return it->second.get();
  BitmapFont* font = load(fntName);
  fonts_.emplace(fntName, font);
  return font;
}

BitmapFont* BitmapFontCache::load(const std::string& fntName) const {
  FileUtils* files = FileUtils::getInstance();
  const std::string path = files->fullPathForFilename(fntName);
  std::string text;
  if (path.empty() || !files->readFile(path, text, kMaxFontFileBytes)) {
    logErrorOnce(kLog, "missing font " + fntName);
    return nullptr;
  }
  BitmapFontData data;
  std::string error;
  if (!parseBitmapFont(text, data, error)) {
    logErrorOnce(kLog, "unusable font " + fntName + ": " + error);
    return nullptr;
  }
  return BitmapFont::create(std::move(data), folderOf(fntName));
}

}  // namespace ov

// The bitmap-font cache: ".fnt" files loaded by resource name, kept until the cache is destroyed,
// so every caption in "btnFont.fnt" shares one parse and one set of pages (each page loaded when
// a text first needs it, see BitmapFont).
#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/ui/BitmapFont.h"

namespace ov {

class BitmapFontCache {
 public:
  static constexpr std::size_t kMaxFontFileBytes = 4 * 1024 * 1024;

  static BitmapFontCache* getInstance();
  static void destroyInstance();

  // The font of a resource name, loaded on first use; its pages lie beside it and are loaded
  // through the texture cache as texts need them. Null when the file is missing, too large or not a font (logged once by
  // name); the failure is remembered, so later calls stay quiet and cheap.
  BitmapFont* fontForFile(const std::string& fntName);

 private:
  BitmapFontCache() = default;
  BitmapFont* load(const std::string& fntName) const;

  std::unordered_map<std::string, RefPtr<BitmapFont>> fonts_;
};

}  // namespace ov

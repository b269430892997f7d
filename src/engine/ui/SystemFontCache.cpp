/*
 * Resolves a font name to a file, then keeps one open SDL_ttf font for each pair of file and size.
 * Names that resolve to the same file share an entry, because the path and not the name is the
 * key. The cache owns the fonts it hands out, so a pointer from it is dead once the instance is
 * destroyed.
 */
#include "engine/ui/SystemFontCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/InstanceSlot.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "ui";

struct CodeRange {
  char32_t first, last;
};

// Scripts DejaVu Sans cannot draw: CJK punctuation, kana, han, hangul, compatibility forms.
constexpr CodeRange kCjkRanges[] = {
    {0x2E80, 0x303F}, {0x3040, 0x30FF}, {0x3100, 0x31FF}, {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
    {0xAC00, 0xD7AF}, {0xF900, 0xFAFF}, {0xFF00, 0xFFEF}, {0x20000, 0x2FFFF},
};

bool hasFontExtension(const std::string& name) {
  for (const char* extension : {".ttf", ".ttc", ".otf"}) {
    const std::string ext(extension);
    // The strict size test rejects a bare ".ttf", and the comparison is case-sensitive, so "A.TTF"
    // does not count as a font file.
    if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool containsCjk(const std::u32string& text) {
  for (char32_t c : text) {
    for (const CodeRange& range : kCjkRanges) {
      if (c >= range.first && c <= range.last) return true;
    }
  }
  return false;
}

SystemFontCache* SystemFontCache::getInstance() {
  return InstanceSlot<SystemFontCache>::get([] { return new SystemFontCache(); });
}

void SystemFontCache::destroyInstance() {
  InstanceSlot<SystemFontCache>::reset();
}

SystemFontCache::~SystemFontCache() {
  // Fonts are closed before TTF_Quit, since SDL_ttf must still be running to close them.
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (startedTtf_) TTF_Quit();
}

std::string SystemFontCache::pathForName(const std::string& name, bool needsCjk) {
  // The need for CJK glyphs outranks even a font file the caller named.
  if (needsCjk) return kCjkFontPath;
  if (hasFontExtension(name)) {
    const std::string resource = FileUtils::getInstance()->fullPathForFilename(name);
    if (!resource.empty()) return resource;
  }
  return kLatinFontPath;
}

_TTF_Font* SystemFontCache::font(const std::string& name, int size, bool needsCjk) {
  // Clamping before the key is built makes sizes 600 and 512 share one entry.
  size = std::clamp(size, kMinSize, kMaxSize);
  const std::string path = pathForName(name, needsCjk);
  const auto key = std::make_pair(path, size);
  if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      logErrorOnce(kLog, std::string("cannot start SDL_ttf: ") + TTF_GetError());
      return nullptr;
    }
    // Set only when this call started SDL_ttf; a library already running is left running by the
    // destructor. A failed start stores no entry, so the next request tries again.
    startedTtf_ = true;
  }
  TTF_Font* opened = TTF_OpenFont(path.c_str(), size);
  if (!opened) logErrorOnce(kLog, "missing system font " + path);
  fonts_.emplace(key, opened);
  return opened;
}

}  // namespace ov

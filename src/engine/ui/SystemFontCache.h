// System fonts for the system-font labels: a font name and size become an open SDL_ttf font.
// "Arial" and every name that is not a font file of the resource folders fall back to DejaVu
// Sans; text with CJK characters uses Noto Sans CJK, which DejaVu lacks.
#pragma once

#include <map>
#include <string>
#include <utility>

struct _TTF_Font;

namespace ov {

class SystemFontCache {
 public:
  static constexpr int kMinSize = 1;
  static constexpr int kMaxSize = 512;
  static constexpr const char* kLatinFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kCjkFontPath =
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

  static SystemFontCache* getInstance();
  // Closes every font and shuts SDL_ttf down if this cache started it.
  static void destroyInstance();

  // The font for a name at a pixel size (clamped to kMinSize..kMaxSize), opened on first use.
  // Null when the font file cannot be opened (logged once by file); callers draw nothing then.
  _TTF_Font* font(const std::string& name, int size, bool needsCjk);

  // The file a font name resolves to.
  static std::string pathForName(const std::string& name, bool needsCjk);

  ~SystemFontCache();

 private:
  SystemFontCache() = default;

  std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;  // null entries remember failures
  bool startedTtf_ = false;
};

// True when the text holds a character of the CJK scripts (han, kana, hangul, full-width forms).
bool containsCjk(const std::u32string& text);

}  // namespace ov

// A minimal reader of BMFont text files, enough to check pages and glyph coverage.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace media_test {

struct FontChar {
  int x = 0, y = 0, width = 0, height = 0, page = 0;
};

struct BitmapFontFile {
  int lineHeight = 0;
  int scaleW = 0;
  int scaleH = 0;
  std::vector<std::string> pageFiles;
  std::map<char32_t, FontChar> chars;
};

// Empty pageFiles if the file is missing or has no page lines.
BitmapFontFile readBitmapFont(const std::filesystem::path& path);

struct PngSize {
  int width = 0;
  int height = 0;
};

// From the IHDR chunk; zero size if the file is not a PNG.
PngSize readPngSize(const std::filesystem::path& path);

}  // namespace media_test

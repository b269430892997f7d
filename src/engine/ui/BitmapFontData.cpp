// The format is lines of "tag key=value key=value ...", values optionally in double quotes. Page
// names are refused if they hold any folder part: a font may only use pictures beside it.
#include "engine/ui/BitmapFontData.h"

#include <charconv>
#include <optional>

namespace ov {
namespace {

constexpr int kMaxPixels = 8192;  // no page or glyph measure is larger

struct Line {
  std::string_view tag;
  std::vector<std::pair<std::string_view, std::string_view>> values;

  std::optional<std::string_view> text(std::string_view key) const {
    for (const auto& [k, v] : values) {
      if (k == key) return v;
    }
    return std::nullopt;
  }
  // An integer within [-kMaxPixels, limit]; the fallback when absent or malformed.
  long long number(std::string_view key, long long fallback, long long limit = kMaxPixels) const {
    const auto value = text(key);
    if (!value) return fallback;
    long long parsed = 0;
    const auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), parsed);
    if (ec != std::errc() || end != value->data() + value->size()) return fallback;
    if (parsed < -kMaxPixels || parsed > limit) return fallback;
    return parsed;
  }
};

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

Line splitLine(std::string_view line) {
  Line out;
  std::size_t i = 0;
  auto skipSpaces = [&] {
    while (i < line.size() && isSpace(line[i])) ++i;
  };
  skipSpaces();
  const std::size_t tagStart = i;
  while (i < line.size() && !isSpace(line[i])) ++i;
  out.tag = line.substr(tagStart, i - tagStart);
  while (true) {
    skipSpaces();
    if (i >= line.size()) break;
    const std::size_t keyStart = i;
    while (i < line.size() && line[i] != '=' && !isSpace(line[i])) ++i;
    const std::string_view key = line.substr(keyStart, i - keyStart);
    if (i >= line.size() || line[i] != '=') continue;
    ++i;
    std::size_t valueStart = i;
    if (i < line.size() && line[i] == '"') {
      valueStart = ++i;
      while (i < line.size() && line[i] != '"') ++i;
      out.values.emplace_back(key, line.substr(valueStart, i - valueStart));
      if (i < line.size()) ++i;
    } else {
      while (i < line.size() && !isSpace(line[i])) ++i;
      out.values.emplace_back(key, line.substr(valueStart, i - valueStart));
    }
  }
  return out;
}

bool isPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string_view::npos;
}

std::uint64_t kerningKey(char32_t first, char32_t second) {
  return (static_cast<std::uint64_t>(first) << 32) | second;
}

}  // namespace

int BitmapFontData::kerning(char32_t first, char32_t second) const {
  const auto it = kernings.find(kerningKey(first, second));
  return it == kernings.end() ? 0 : it->second;
}

bool parseBitmapFont(std::string_view text, BitmapFontData& out, std::string& error) {
  out = {};
  std::size_t lineStart = 0;
  while (lineStart < text.size()) {
    std::size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    const Line line = splitLine(text.substr(lineStart, lineEnd - lineStart));
    lineStart = lineEnd + 1;
    if (line.tag == "common") {
      out.lineHeight = static_cast<int>(line.number("lineHeight", 0));
      out.base = static_cast<int>(line.number("base", 0));
    } else if (line.tag == "page") {
      const long long id = line.number("id", -1, BitmapFontData::kMaxPages - 1);
      const std::string_view file = line.text("file").value_or("");
      if (id < 0 || !isPlainFileName(file)) {
        error = "page entry without a plain file name";
        return false;
      }
      if (out.pageFiles.size() <= static_cast<std::size_t>(id)) out.pageFiles.resize(id + 1);
      out.pageFiles[id] = std::string(file);
    } else if (line.tag == "char") {
      const long long id = line.number("id", -1, 0x10FFFF);
      if (id < 0) continue;
      if (out.glyphs.size() >= BitmapFontData::kMaxGlyphs) {
        error = "more glyphs than a font may hold";
        return false;
      }
      BitmapFontGlyph glyph;
      glyph.x = static_cast<int>(line.number("x", 0));
      glyph.y = static_cast<int>(line.number("y", 0));
      glyph.width = static_cast<int>(line.number("width", 0));
      glyph.height = static_cast<int>(line.number("height", 0));
      glyph.xOffset = static_cast<int>(line.number("xoffset", 0));
      glyph.yOffset = static_cast<int>(line.number("yoffset", 0));
      glyph.xAdvance = static_cast<int>(line.number("xadvance", 0));
      glyph.page = static_cast<int>(line.number("page", 0, BitmapFontData::kMaxPages - 1));
      if (glyph.x < 0 || glyph.y < 0 || glyph.width < 0 || glyph.height < 0) continue;
      out.glyphs[static_cast<char32_t>(id)] = glyph;
    } else if (line.tag == "kerning") {
      const long long first = line.number("first", -1, 0x10FFFF);
      const long long second = line.number("second", -1, 0x10FFFF);
      if (first < 0 || second < 0) continue;
      out.kernings[kerningKey(static_cast<char32_t>(first), static_cast<char32_t>(second))] =
          static_cast<int>(line.number("amount", 0));
    }
  }
  if (out.lineHeight <= 0) {
    error = "no positive line height";
    return false;
  }
  if (out.pageFiles.empty()) {
    error = "no page";
    return false;
  }
  for (const std::string& page : out.pageFiles) {
    if (page.empty()) {
      error = "a page id is missing";
      return false;
    }
  }
  for (const auto& [id, glyph] : out.glyphs) {
    if (static_cast<std::size_t>(glyph.page) >= out.pageFiles.size()) {
      error = "a glyph lies on a page that is not listed";
      return false;
    }
  }
  return true;
}

}  // namespace ov

// The contents of a bitmap font in the BMFont text format: the "common" line's metrics, the page
// pictures, one entry per character and the kerning pairs. Parsing is separate from loading the
// pages so that a damaged file is refused before any picture is touched.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ov {

struct BitmapFontGlyph {
  int x = 0, y = 0;           // top-left of the glyph in its page, pixels, y down
  int width = 0, height = 0;  // pixels
  int xOffset = 0;            // from the pen to the glyph's left edge
  int yOffset = 0;            // from the line's top down to the glyph's top edge
  int xAdvance = 0;           // pen movement after the glyph
  int page = 0;
};

struct BitmapFontData {
  static constexpr std::size_t kMaxPages = 16;
  static constexpr std::size_t kMaxGlyphs = 65536;

  int lineHeight = 0;                  // pixels from one line's top to the next
  int base = 0;                        // pixels from a line's top to its baseline
  std::vector<std::string> pageFiles;  // plain file names beside the .fnt file
  std::unordered_map<char32_t, BitmapFontGlyph> glyphs;
  std::unordered_map<std::uint64_t, int> kernings;  // (first << 32 | second) -> amount

  // The pen adjustment between two neighbouring characters; 0 when the font has none.
  int kerning(char32_t first, char32_t second) const;
};

// Reads the text form. False, with a reason in error, when the text is not a usable font: no
// positive line height, no page, a page name with a folder part, a glyph on a page that is not
// listed, or more pages or glyphs than the limits. Unknown lines and keys are skipped.
bool parseBitmapFont(std::string_view text, BitmapFontData& out, std::string& error);

}  // namespace ov

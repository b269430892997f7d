// Generation step: every bitmap font, holding each character of the text table in any language
// plus the printable ASCII range, so a text shows whole in whichever font the game draws it, and
// numbers and punctuation added later still draw.
#include <cstdio>
#include <set>

#include "core/StepRegistry.h"
#include "media/fonts/BitmapFontWriter.h"
#include "media/fonts/FontCatalogue.h"
#include "media/fonts/GlyphSource.h"
#include "media/fonts/Utf8.h"
#include "media/texts/LocalisedTexts.h"

namespace assetgen::media {
namespace {

constexpr char32_t kLineBreakMark = U'\\';

std::set<char32_t> charactersOfAllTexts() {
  std::set<char32_t> characters;
  for (char32_t c = U' '; c <= U'~'; ++c) characters.insert(c);
  for (const LocalisedText& text : localisedTexts()) {
    for (std::string_view value : text.values) {
      for (char32_t c : decodeUtf8(value)) characters.insert(c);
    }
  }
  characters.erase(kLineBreakMark);
  return characters;
}

bool buildFont(const std::filesystem::path& outDir, const FontDescription& description,
               const std::set<char32_t>& characters) {
  const std::optional<GlyphSource> source = GlyphSource::open(description.style.pixelSize);
  if (!source) return false;
  const GlyphStyle& style = description.style;
  BitmapFont font;
  font.name = description.name;
  font.pixelSize = style.pixelSize;
  font.lineHeight = source->lineHeight() + 2 * style.outlineWidth;
  font.base = source->ascender() + style.outlineWidth;
  const float gradientTop = 0.75f * float(style.pixelSize);
  for (char32_t character : characters) {
    const std::optional<RasterGlyph> raster = source->render(character);
    if (!raster) {
      std::fprintf(stderr, "%s: no glyph for U+%04X\n", font.name.c_str(),
                   static_cast<unsigned>(character));
      return false;
    }
    font.glyphs.push_back({character, styleGlyph(raster->mask, style, gradientTop),
                           raster->advance + style.outlineWidth});
  }
  return writeBitmapFont(outDir, font);
}

bool run(const std::filesystem::path& outDir) {
  const std::set<char32_t> characters = charactersOfAllTexts();
  for (const FontDescription& description : fontCatalogue()) {
    if (!buildFont(outDir, description, characters)) return false;
  }
  return true;
}

const bool registered = registerStep({"31-fonts", &run});

}  // namespace
}  // namespace assetgen::media

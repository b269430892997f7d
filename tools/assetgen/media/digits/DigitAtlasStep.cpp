// Generation step: the digit strips. Every cell has the same width, so the game can cut the
// strip at width / glyph count, and each glyph is centred in its cell on a common baseline.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/StepRegistry.h"
#include "media/digits/DigitAtlasCatalogue.h"
#include "media/digits/SlashCellShapes.h"
#include "media/fonts/GlyphSource.h"
#include "media/fonts/RgbaImage.h"
#include "media/fonts/StyledGlyph.h"

namespace assetgen::media {
namespace {

// Empty pixels on each side of a cell, so glyphs of neighbouring cells never touch.
constexpr int kCellMargin = 1;

// Returns the glyphs in cell order, ten digits with an optional "/" shape in front. A font that
// does not open or one digit that does not render voids the whole strip, since a gap would shift
// the later cells.
std::optional<std::vector<StyledGlyph>> drawGlyphs(const DigitAtlasDescription& atlas) {
  const std::optional<GlyphSource> source = GlyphSource::open(atlas.style.pixelSize);
  if (!source) return std::nullopt;
  const float gradientTop = 0.75f * float(atlas.style.pixelSize);
  std::vector<StyledGlyph> glyphs;
  int digitHeight = 0;
  for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
    const std::optional<RasterGlyph> raster = source->render(digit);
    if (!raster) return std::nullopt;
    // The coin is sized from the tallest digit, so the "/" shape can be made only after this loop,
    // although it comes first in the strip.
    digitHeight = std::max(digitHeight, raster->mask.top);
    glyphs.push_back(styleGlyph(raster->mask, atlas.style, gradientTop));
  }
  if (atlas.slashCell != SlashCell::None) {
    const CoverageMask shape = atlas.slashCell == SlashCell::Coin
                                   ? coinShape(digitHeight)
                                   : decimalPointShape(atlas.style.pixelSize);
    // "/" is the character just before "0", so its cell has to be the first.
    glyphs.insert(glyphs.begin(), styleGlyph(shape, atlas.style, gradientTop));
  }
  return glyphs;
}

bool buildAtlas(const std::filesystem::path& outDir, const DigitAtlasDescription& atlas) {
  const auto glyphs = drawGlyphs(atlas);
  if (!glyphs) {
    std::fprintf(stderr, "%s: cannot draw the digits\n", std::string(atlas.fileName).c_str());
    return false;
  }
  // Extents above and below the baseline are gathered separately, as they may come from different
  // glyphs. Tops of 40 and 30 with heights of 40 and 34 give above 40, below 4 and a cell height
  // of 46.
  int cellWidth = 0, above = 0, below = 0;
  for (const StyledGlyph& glyph : *glyphs) {
    cellWidth = std::max(cellWidth, glyph.image.width);
    above = std::max(above, glyph.top);
    below = std::max(below, glyph.image.height - glyph.top);
  }
  cellWidth += 2 * kCellMargin;
  const int cellHeight = above + below + 2 * kCellMargin;
  RgbaImage strip(cellWidth * static_cast<int>(glyphs->size()), cellHeight);
  for (std::size_t cell = 0; cell < glyphs->size(); ++cell) {
    const StyledGlyph& glyph = (*glyphs)[cell];
    // An odd spare pixel goes to the right: a 25 pixel glyph in a 30 pixel cell has 2 free on the
    // left and 3 on the right.
    const int x = static_cast<int>(cell) * cellWidth + (cellWidth - glyph.image.width) / 2;
    // The baseline lies at row kCellMargin + above in each cell, and glyph.top is the rise from
    // there to the image's first row.
    blit(glyph.image, strip, x, kCellMargin + above - glyph.top);
  }
  return writePng(strip, outDir / atlas.fileName);
}

bool run(const std::filesystem::path& outDir) {
  for (const DigitAtlasDescription& atlas : digitAtlasCatalogue()) {
    if (!buildAtlas(outDir, atlas)) return false;
  }
  return true;
}

// Initialising this constant registers the step before main runs. Only the function's address is
// stored, so the catalogue is not read until main calls run, when its static table is built. The
// number in the name sets the step's place, as steps sort by name as text.
const bool registered = registerStep({"32-digit-atlases", &run});

}  // namespace
}  // namespace assetgen::media

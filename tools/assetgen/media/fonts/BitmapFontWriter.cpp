// Pages are 1024 wide and at most 2048 high; a font that needs more gets further pages. Every
// page has the height of the tallest so the one scaleW/scaleH pair of the format is true for all.
#include "media/fonts/BitmapFontWriter.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>

namespace assetgen::media {
namespace {

constexpr int kPageWidth = 1024;
constexpr int kMaxPageHeight = 2048;
constexpr int kSpacing = 2;

struct Placement {
  int page = 0;
  int x = 0;
  int y = 0;
};

struct Packing {
  std::vector<Placement> placements;  // parallel to the font's glyphs
  int pageCount = 1;
  int pageHeight = 0;
};

Packing packShelves(const std::vector<FontGlyph>& glyphs) {
  std::vector<std::size_t> order(glyphs.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return glyphs[a].styled.image.height > glyphs[b].styled.image.height;
  });
  Packing packing;
  packing.placements.resize(glyphs.size());
  int page = 0, x = kSpacing, y = kSpacing, shelfHeight = 0;
  for (std::size_t index : order) {
    const RgbaImage& image = glyphs[index].styled.image;
    if (x + image.width + kSpacing > kPageWidth) {
      x = kSpacing;
      y += shelfHeight + kSpacing;
      shelfHeight = 0;
    }
    if (y + image.height + kSpacing > kMaxPageHeight) {
      ++page;
      x = kSpacing;
      y = kSpacing;
      shelfHeight = 0;
    }
    packing.placements[index] = {page, x, y};
    x += image.width + kSpacing;
    shelfHeight = std::max(shelfHeight, image.height);
    packing.pageHeight = std::max(packing.pageHeight, y + shelfHeight + kSpacing);
  }
  packing.pageCount = page + 1;
  packing.pageHeight = (packing.pageHeight + 3) / 4 * 4;
  return packing;
}

std::string pageFileName(const BitmapFont& font, int page) {
  return font.name + "_" + std::to_string(page) + ".png";
}

}  // namespace

bool writeBitmapFont(const std::filesystem::path& outDir, const BitmapFont& font) {
  const Packing packing = packShelves(font.glyphs);
  std::vector<RgbaImage> pages(packing.pageCount, RgbaImage(kPageWidth, packing.pageHeight));
  for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
    const Placement& where = packing.placements[i];
    blit(font.glyphs[i].styled.image, pages[where.page], where.x, where.y);
  }
  for (int page = 0; page < packing.pageCount; ++page) {
    if (!writePng(pages[page], outDir / pageFileName(font, page))) return false;
  }

  std::ofstream out(outDir / (font.name + ".fnt"), std::ios::binary);
  out << "info face=\"" << font.name << "\" size=" << font.pixelSize
      << " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0"
         " spacing="
      << kSpacing << "," << kSpacing << " outline=0\n";
  out << "common lineHeight=" << font.lineHeight << " base=" << font.base
      << " scaleW=" << kPageWidth << " scaleH=" << packing.pageHeight
      << " pages=" << packing.pageCount
      << " packed=0 alphaChnl=0 redChnl=0 greenChnl=0 blueChnl=0\n";
  for (int page = 0; page < packing.pageCount; ++page) {
    out << "page id=" << page << " file=\"" << pageFileName(font, page) << "\"\n";
  }
  out << "chars count=" << font.glyphs.size() << "\n";
  for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
    const FontGlyph& glyph = font.glyphs[i];
    const Placement& where = packing.placements[i];
    const RgbaImage& image = glyph.styled.image;
    out << "char id=" << static_cast<std::uint32_t>(glyph.character) << " x=" << where.x
        << " y=" << where.y << " width=" << image.width << " height=" << image.height
        << " xoffset=" << glyph.styled.left << " yoffset=" << font.base - glyph.styled.top
        << " xadvance=" << glyph.advance << " page=" << where.page << " chnl=15\n";
  }
  if (!out) std::fprintf(stderr, "cannot write %s.fnt\n", font.name.c_str());
  return static_cast<bool>(out);
}

}  // namespace assetgen::media

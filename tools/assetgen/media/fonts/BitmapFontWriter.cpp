// Pages are 1024 wide and at most 2048 high, and each holds the glyphs of one script (see
// Script.h), so the game decodes only the pages of the language in use. Each page is as high as
// its glyphs need; "scaleH" names the tallest, and the game takes each page's size from its
// picture.
#include "media/fonts/BitmapFontWriter.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>

#include "media/fonts/Script.h"

namespace assetgen::media {
namespace {

constexpr int kPageWidth = 1024;
constexpr int kMaxPageHeight = 2048;
// Free pixels kept between glyphs and along the page edges; the font description reports the same
// value.
constexpr int kSpacing = 2;

// Top left of a glyph's image on its page. page indexes Packing::pages, which runs on across
// scripts.
struct Placement {
  int page = 0;
  int x = 0;
  int y = 0;
};

// The height grows while glyphs are placed, so the picture itself can be created only after
// packing.
struct Page {
  std::string file;
  int height = 0;
};

struct Packing {
  std::vector<Placement> placements;  // parallel to the font's glyphs
  std::vector<Page> pages;
};

// Packs the glyphs of one script in shelves, tallest first, onto pages of their own.
void packScript(const BitmapFont& font, Script script, std::vector<std::size_t> order,
                Packing& packing) {
  const std::vector<FontGlyph>& glyphs = font.glyphs;
  // With the tallest first, a shelf's first glyph sets its height and the later ones fit under it.
  // The stable sort keeps glyphs of equal height in font order, so the layout is the same on each
  // run.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return glyphs[a].styled.image.height > glyphs[b].styled.image.height;
  });
  // Counts within the script for the file name only; page ids come from the position in
  // packing.pages.
  int pageOfScript = 0;
  const auto openPage = [&] {
    packing.pages.push_back({font.name + "_" + std::string(scriptName(script)) + "_" +
                                 std::to_string(pageOfScript++) + ".png",
                             0});
  };
  openPage();
  int x = kSpacing, y = kSpacing, shelfHeight = 0;
  for (std::size_t index : order) {
    const RgbaImage& image = glyphs[index].styled.image;
    // The right gap counts too: at x = 1000 a glyph 30 wide would need 1032 of 1024 pixels, so it
    // opens a new shelf below. This assumes a glyph is at most 1020 wide, the page less both gaps.
    if (x + image.width + kSpacing > kPageWidth) {
      x = kSpacing;
      y += shelfHeight + kSpacing;
      shelfHeight = 0;
    }
    // Tested after the shelf change, since moving down may be what runs past the page. Earlier
    // pages are not revisited, so space left on them stays empty.
    if (y + image.height + kSpacing > kMaxPageHeight) {
      openPage();
      x = kSpacing;
      y = kSpacing;
      shelfHeight = 0;
    }
    // Stored under the glyph's own index, not its sorted position, which keeps placements parallel
    // to font.glyphs.
    packing.placements[index] = {static_cast<int>(packing.pages.size()) - 1, x, y};
    x += image.width + kSpacing;
    shelfHeight = std::max(shelfHeight, image.height);
    Page& page = packing.pages.back();
    // Rounds the height up to a multiple of 4: y = 2 with a shelf of 49 needs 53 and becomes 56.
    // The maximum of 2048 is itself a multiple of 4, so rounding cannot push a page past it.
    page.height = std::max(page.height, (y + shelfHeight + kSpacing + 3) / 4 * 4);
  }
}

Packing packByScript(const BitmapFont& font) {
  // The ordered map makes page order follow the Script values, whatever order the glyphs arrive
  // in. Scripts without glyphs have no entry and so get no page.
  std::map<Script, std::vector<std::size_t>> byScript;
  for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
    byScript[scriptOf(font.glyphs[i].character)].push_back(i);
  }
  Packing packing;
  // Sized up front, because packScript assigns by index instead of appending.
  packing.placements.resize(font.glyphs.size());
  for (auto& [script, glyphs] : byScript) packScript(font, script, std::move(glyphs), packing);
  return packing;
}

}  // namespace

bool writeBitmapFont(const std::filesystem::path& outDir, const BitmapFont& font) {
  const Packing packing = packByScript(font);
  std::vector<RgbaImage> pages;
  int tallest = 0;
  for (const Page& page : packing.pages) {
    // Pages are created at their final height, in the order of packing.pages, so Placement::page
    // also indexes this list.
    pages.emplace_back(kPageWidth, page.height);
    tallest = std::max(tallest, page.height);
  }
  for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
    const Placement& where = packing.placements[i];
    blit(font.glyphs[i].styled.image, pages[where.page], where.x, where.y);
  }
  for (std::size_t page = 0; page < pages.size(); ++page) {
    // The pictures are written before the description, so a failed page returns without touching
    // the .fnt file that would name it.
    if (!writePng(pages[page], outDir / packing.pages[page].file)) return false;
  }

  std::ofstream out(outDir / (font.name + ".fnt"), std::ios::binary);
  out << "info face=\"" << font.name << "\" size=" << font.pixelSize
      << " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0"
         " spacing="
      << kSpacing << "," << kSpacing << " outline=0\n";
  out << "common lineHeight=" << font.lineHeight << " base=" << font.base
      << " scaleW=" << kPageWidth << " scaleH=" << tallest << " pages=" << packing.pages.size()
      << " packed=0 alphaChnl=0 redChnl=0 greenChnl=0 blueChnl=0\n";
  for (std::size_t page = 0; page < packing.pages.size(); ++page) {
    // The id is the index in packing.pages, the same number the char lines give as their page.
    out << "page id=" << page << " file=\"" << packing.pages[page].file << "\"\n";
  }
  out << "chars count=" << font.glyphs.size() << "\n";
  for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
    const FontGlyph& glyph = font.glyphs[i];
    const Placement& where = packing.placements[i];
    const RgbaImage& image = glyph.styled.image;
    // The cast writes the character as its decimal code point. yoffset counts down from the top of
    // the line while styled.top counts up from the baseline: base 40 and top 32 give 8, and a
    // glyph rising above the line gets a negative value.
    out << "char id=" << static_cast<std::uint32_t>(glyph.character) << " x=" << where.x
        << " y=" << where.y << " width=" << image.width << " height=" << image.height
        << " xoffset=" << glyph.styled.left << " yoffset=" << font.base - glyph.styled.top
        << " xadvance=" << glyph.advance << " page=" << where.page << " chnl=15\n";
  }
  if (!out) std::fprintf(stderr, "cannot write %s.fnt\n", font.name.c_str());
  return static_cast<bool>(out);
}

}  // namespace assetgen::media

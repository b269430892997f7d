// The digit strips: the game cuts them into width / glyph count cells, so the width must divide
// evenly, each cell must show its glyph and no glyph may reach into its neighbour's cell.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <memory>
#include <string>

#include "GeneratedFiles.h"

namespace media_test {
namespace {

// Decodes each strip in the table to RGBA pixels and checks it cell by cell, with one test per
// table row. The glyph count of a row fixes the cell width, and every later position is computed
// from that width. A failed decode or an uneven width ends the test for that strip, since the cell
// arithmetic needs both.
struct AtlasUse {
  std::string file;
  int glyphCount;
};

const AtlasUse kAtlases[] = {
    {"map_nums.png", 10},
    {"level_nums.png", 10},
    {"game_over_nums.png", 10},
    {"prop_nums.png", 10},
    {"target_nums.png", 10},
    {"gold_nums.png", 10},
    {"exchange_count_nums.png", 11},
    {"exchange_price_nums.png", 11},
};

struct StbFree {
  void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
};

class DigitAtlasTest : public ::testing::TestWithParam<AtlasUse> {};

TEST_P(DigitAtlasTest, CellsAreEqualAndEachHoldsOnlyItsOwnGlyph) {
  int width = 0, height = 0, channels = 0;
  const std::string path = resourcePath(GetParam().file).string();
  // Asking for 4 channels gives RGBA whatever the file stores, so alpha is byte 3 of each pixel.
  const std::unique_ptr<unsigned char, StbFree> pixels(
      stbi_load(path.c_str(), &width, &height, &channels, 4));
  ASSERT_TRUE(pixels) << path;
  const int count = GetParam().glyphCount;
  ASSERT_EQ(width % count, 0) << "width " << width;
  // A strip 330 pixels wide with 11 glyphs gives cells of 30, so cell 2 covers columns 60 to 89.
  const int cellWidth = width / count;
  const auto alpha = [&](int x, int y) { return pixels.get()[(y * width + x) * 4 + 3]; };
  for (int cell = 0; cell < count; ++cell) {
    int visible = 0;
    bool edgeClear = true;
    for (int y = 0; y < height; ++y) {
      for (int x = cell * cellWidth; x < (cell + 1) * cellWidth; ++x) visible += alpha(x, y) > 128;
      // Both outer columns need alpha 0 in every row, so even a faint smoothed edge that is not
      // counted as visible fails here.
      edgeClear =
          edgeClear && alpha(cell * cellWidth, y) == 0 && alpha((cell + 1) * cellWidth - 1, y) == 0;
    }
    EXPECT_GT(visible, 0) << "cell " << cell << " is empty";
    EXPECT_TRUE(edgeClear) << "cell " << cell << " touches its neighbour";
  }
}

INSTANTIATE_TEST_SUITE_P(GameAtlases, DigitAtlasTest, ::testing::ValuesIn(kAtlases),
                         [](const auto& info) {
                           const std::string& file = info.param.file;
                           return file.substr(0, file.find('.'));
                         });

}  // namespace
}  // namespace media_test

// The packer's pieces: trimming, rectangle packing, the frames file and writeSheet end to end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/CairoHandles.h"
#include "core/FramesFile.h"
#include "core/FramesFileReader.h"
#include "core/RectPacker.h"
#include "core/SheetSpec.h"
#include "core/TextFile.h"
#include "core/Trim.h"

namespace assetgen {
namespace {

// Tests the sheet building steps one at a time and then together. Small pictures with known opaque
// areas are trimmed, bare sizes are packed, and a frames file is written and read back. The last
// tests run writeSheet on a whole sheet and compare the stored texture with the frames file beside
// it. Tests that write files each work in a folder of their own, which is emptied first, so
// results of an earlier run cannot make them pass.
std::filesystem::path scratchDir(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(OREVAULT_TEST_BINARY_DIR) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Whole-number edges keep cairo from smoothing the border, so pixels are either fully opaque or
// untouched. A rectangle of size 0 paints nothing, which gives the empty picture case.
SurfaceHandle surfaceWithOpaqueRect(int w, int h, PixelRect r) {
  SurfaceHandle s = makeImageSurface(w, h);
  ContextHandle cr = makeContext(s.get());
  cairo_set_source_rgb(cr.get(), 1, 0, 0);
  cairo_rectangle(cr.get(), r.x, r.y, r.width, r.height);
  cairo_fill(cr.get());
  return s;
}

struct TrimCase {
  const char* label;
  PixelRect visible;
  PixelRect expected;
};

class VisibleBoundsTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(VisibleBoundsTest, CoversTheVisiblePixelsWithWholePixelCentreOffsets) {
  const TrimCase& c = GetParam();
  SurfaceHandle s = surfaceWithOpaqueRect(20, 16, c.visible);
  const PixelRect r = visibleBounds(s.get());
  EXPECT_EQ(r.x, c.expected.x);
  EXPECT_EQ(r.y, c.expected.y);
  EXPECT_EQ(r.width, c.expected.width);
  EXPECT_EQ(r.height, c.expected.height);
  // This is twice the distance between the trimmed centre and the source centre. It must be even,
  // or the offset would fall on half a pixel.
  EXPECT_EQ((2 * r.x + r.width - 20) % 2, 0);
  EXPECT_EQ((2 * r.y + r.height - 16) % 2, 0);
}

// In the 20 by 16 picture, a visible width of 5 at x 3 gives 2 * 3 + 5 - 20 = -9, which is odd.
// Widening to 6 gives -8, an offset of -4. At x 15 the right edge is already reached, so the extra
// column comes from the left: 2 * 14 + 6 - 20 = 14, an offset of 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, VisibleBoundsTest,
    ::testing::Values(TrimCase{"NothingToTrim", {0, 0, 20, 16}, {0, 0, 20, 16}},
                      TrimCase{"EvenMarginsStayExact", {4, 2, 6, 4}, {4, 2, 6, 4}},
                      TrimCase{"OddMarginsGrowRightAndDown", {3, 5, 5, 3}, {3, 5, 6, 4}},
                      TrimCase{"OddMarginsAtTheEdgeGrowLeftAndUp", {15, 13, 5, 3}, {14, 12, 6, 4}},
                      TrimCase{"EmptyPictureKeepsCentrePixels", {0, 0, 0, 0}, {10, 8, 2, 2}}),
    [](const ::testing::TestParamInfo<TrimCase>& info) { return std::string(info.param.label); });

TEST(RectPackerTest, PlacesEveryRectangleInsideWithPaddingAndNoOverlap) {
  // Mixes wide, tall and square shapes and repeats one size, so equal rectangles must still get
  // separate places.
  const std::vector<PackSize> sizes = {{100, 40}, {30, 30}, {64, 64}, {10, 90}, {100, 40}};
  const auto packed = packRects(sizes, 2, 2048);
  ASSERT_TRUE(packed.has_value());
  // Clearing the lowest set bit leaves 0 only for a power of two: 256 & 255 is 0, but 192 & 191 is
  // 128.
  EXPECT_EQ(packed->textureWidth & (packed->textureWidth - 1), 0);
  EXPECT_EQ(packed->textureHeight & (packed->textureHeight - 1), 0);
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // Positions come back in the order of the input sizes, so index i names the same rectangle in
    // both lists.
    const PackPoint a = packed->positions[i];
    EXPECT_GE(a.x, 2);
    EXPECT_GE(a.y, 2);
    EXPECT_LE(a.x + sizes[i].width + 2, packed->textureWidth);
    EXPECT_LE(a.y + sizes[i].height + 2, packed->textureHeight);
    for (std::size_t j = i + 1; j < sizes.size(); ++j) {
      const PackPoint b = packed->positions[j];
      // A gap of 2 on one axis is enough. A rectangle 100 wide at x 2 ends at 102, so a neighbour
      // to its right must start at 104 or later.
      const bool apart = a.x + sizes[i].width + 2 <= b.x || b.x + sizes[j].width + 2 <= a.x ||
                         a.y + sizes[i].height + 2 <= b.y || b.y + sizes[j].height + 2 <= a.y;
      EXPECT_TRUE(apart) << "rectangles " << i << " and " << j << " touch";
    }
  }
}

TEST(RectPackerTest, GivesUpWhenARectangleExceedsTheLargestTexture) {
  // The first rectangle would fit alone, but one that is 300 wide against a limit of 256 makes the
  // whole call fail, with no partial result.
  EXPECT_FALSE(packRects({{40, 40}, {300, 20}}, 2, 256).has_value());
}

TEST(FramesFileTest, ReadsBackWhatWasWrittenWithOffsetsYUp) {
  // 34 and 2 are the place in the texture, the inner rectangle is the trimmed part within the 100
  // by 50 source. The frame's size in the texture is not given separately, it comes from that
  // rectangle.
  const PackedFrame frame{"goods_1.png", 34, 2, {10, 5, 60, 30}, 100, 50};
  const std::filesystem::path file = scratchDir("frames_file") / "one.plist";
  ASSERT_TRUE(writeTextFile(file, framesFileText({frame}, "one.png", 128, 64)));
  const auto read = readFramesFile(file);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->textureFileName, "one.png");
  EXPECT_EQ(read->textureWidth, 128);
  EXPECT_EQ(read->textureHeight, 64);
  ASSERT_EQ(read->frames.size(), 1u);
  const FrameEntry& e = read->frames[0];
  EXPECT_EQ(e.name, "goods_1.png");
  EXPECT_EQ(e.frame.x, 34);
  EXPECT_EQ(e.frame.y, 2);
  EXPECT_EQ(e.frame.width, 60);
  EXPECT_EQ(e.frame.height, 30);
  EXPECT_EQ(e.offsetX, -10);  // trimmed centre 40 vs source centre 50
  EXPECT_EQ(e.offsetY, 5);    // trimmed centre 20 px down vs 25: 5 points higher
  EXPECT_EQ(e.sourceColorRect.x, 10);
  EXPECT_EQ(e.sourceColorRect.y, 5);
  EXPECT_EQ(e.sourceWidth, 100);
  EXPECT_EQ(e.sourceHeight, 50);
}

TEST(FramesFileTest, RejectsAFileWithAMalformedRectangle) {
  const std::filesystem::path file = scratchDir("frames_file_bad") / "bad.plist";
  std::string text = framesFileText({{"a.png", 2, 2, {0, 0, 4, 4}, 4, 4}}, "bad.png", 16, 16);
  // The replaced text is 13 characters long and must match the writer's spelling exactly, without
  // spaces. If it were not found, replace would throw and fail the test. The trimmed rectangle
  // starts at 0,0, so the search can only hit the frame's place in the texture.
  text.replace(text.find("{{2,2},{4,4}}"), 13, "{{2,2},{4,x}}");
  ASSERT_TRUE(writeTextFile(file, text));
  EXPECT_FALSE(readFramesFile(file).has_value());
}

TEST(WriteSheetTest, StoresEachTrimmedPictureWhereItsFrameSays) {
  const std::filesystem::path dir = scratchDir("write_sheet");
  // The first picture has wide clear margins and must be trimmed. The second is painted all over,
  // so nothing can be cut from it.
  const SheetSpec sheet{"tiny",
                        {{"dot.png", 40, 30,
                          [](cairo_t* cr) {
                            cairo_set_source_rgb(cr, 0, 0, 1);
                            cairo_rectangle(cr, 6, 4, 10, 8);
                            cairo_fill(cr);
                          }},
                         {"full.png", 12, 12, [](cairo_t* cr) { cairo_paint(cr); }}}};
  ASSERT_TRUE(writeSheet(dir, sheet));
  const auto read = readFramesFile(dir / "tiny.plist");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->textureFileName, "tiny.png");
  ASSERT_EQ(read->frames.size(), 2u);
  const FrameEntry& dot = read->frames[0];
  EXPECT_EQ(dot.sourceWidth, 40);
  EXPECT_EQ(dot.sourceHeight, 30);
  // The blue area already has even centre distances (2 * 6 + 10 - 40 = -18), so trimming keeps its
  // exact bounds.
  EXPECT_EQ(dot.sourceColorRect.x, 6);
  EXPECT_EQ(dot.sourceColorRect.width, 10);
  SurfaceHandle texture(cairo_image_surface_create_from_png((dir / "tiny.png").c_str()));
  ASSERT_TRUE(ok(texture.get()));
  const int stride = cairo_image_surface_get_stride(texture.get());
  const unsigned char* px = cairo_image_surface_get_data(texture.get());
  // Cairo keeps ARGB32 pixels as native 32-bit words, so on a little-endian machine alpha is byte
  // 3.
  const auto alphaAt = [&](int x, int y) { return px[y * stride + x * 4 + 3]; };
  EXPECT_EQ(alphaAt(dot.frame.x, dot.frame.y), 255);
  EXPECT_EQ(alphaAt(dot.frame.x + dot.frame.width - 1, dot.frame.y + dot.frame.height - 1), 255);
  // The column just left of the frame is padding and must stay clear, which also shows that the
  // frame does not start too far right.
  EXPECT_EQ(alphaAt(dot.frame.x - 1, dot.frame.y), 0);
}

TEST(WriteSheetTest, RefusesInvalidSheets) {
  const std::filesystem::path dir = scratchDir("write_sheet_invalid");
  const auto paint = [](cairo_t* cr) { cairo_paint(cr); };
  // Each sheet breaks one rule and is named after it. The huge picture is painted all over, so
  // trimming cannot bring it down to a size that fits.
  const SheetSpec invalid[] = {
      {"empty", {}},
      {"duplicate", {{"a.png", 4, 4, paint}, {"a.png", 4, 4, paint}}},
      {"sizeless", {{"a.png", 0, 4, paint}}},
      {"undrawn", {{"a.png", 4, 4, nullptr}}},
      {"huge", {{"a.png", 3000, 4, paint}}},
      {"markup", {{"a<b>.png", 4, 4, paint}}},
      {"../escape", {{"a.png", 4, 4, paint}}},
      {"escape_frame", {{"../a.png", 4, 4, paint}}},
  };
  for (const SheetSpec& sheet : invalid) {
    EXPECT_FALSE(writeSheet(dir, sheet)) << sheet.name;
    // A refused sheet must not leave a frames file behind, so returning false alone is not enough.
    EXPECT_FALSE(std::filesystem::exists(dir / (sheet.name + ".plist"))) << sheet.name;
  }
}

}  // namespace
}  // namespace assetgen

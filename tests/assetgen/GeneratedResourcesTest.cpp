// Checks the generated res/ folder: every frame the game looks up is in the one sheet that is
// loaded when it is needed, every frames file agrees with its texture, animations and button
// faces keep one size, and the pictures whose sizes drive layouts and collisions fit them.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/CairoHandles.h"
#include "core/FramesFileReader.h"

namespace assetgen {
namespace {

const std::filesystem::path kRes = OREVAULT_TEST_RES_DIR;
const std::filesystem::path kData = OREVAULT_TEST_DATA_DIR;
const std::filesystem::path kAssetgen = OREVAULT_ASSETGEN_DIR;

// Lines of a data file without comments and blank lines.
std::vector<std::string> dataLines(const std::string& file) {
  std::ifstream in(kData / file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

struct ExpectedSheet {
  std::string owner;  // tools/assetgen folder drawing it
  std::set<std::string> frames;
};

std::map<std::string, ExpectedSheet> expectedSheets() {
  std::map<std::string, ExpectedSheet> sheets;
  std::string owner;
  for (const std::string& line : dataLines("expected_frames.txt")) {
    std::istringstream in(line);
    std::string first, second;
    in >> first >> second;
    if (first == "@") {
      owner = second;
      continue;
    }
    sheets[first].owner = owner;
    sheets[first].frames.insert(second);
  }
  return sheets;
}

// Sheets are checked once the folder that draws them is part of the tree, so each art module
// can be built and tested before the others are merged.
bool ownerPresent(const ExpectedSheet& sheet) {
  return std::filesystem::exists(kAssetgen / sheet.owner);
}

std::map<std::string, FramesFile> generatedSheets() {
  std::map<std::string, FramesFile> sheets;
  for (const auto& entry : std::filesystem::directory_iterator(kRes)) {
    if (entry.path().extension() != ".plist") continue;
    if (auto file = readFramesFile(entry.path())) sheets[entry.path().stem().string()] = *file;
  }
  return sheets;
}

struct PngSize {
  int width = 0;
  int height = 0;
};

std::optional<PngSize> pngSize(const std::filesystem::path& path) {
  SurfaceHandle s(cairo_image_surface_create_from_png(path.c_str()));
  if (!ok(s.get())) return std::nullopt;
  return PngSize{cairo_image_surface_get_width(s.get()), cairo_image_surface_get_height(s.get())};
}

const FrameEntry* findFrame(const std::map<std::string, FramesFile>& sheets,
                            const std::string& name) {
  for (const auto& [sheetName, file] : sheets) {
    for (const FrameEntry& f : file.frames) {
      if (f.name == name) return &f;
    }
  }
  return nullptr;
}

TEST(GeneratedSheetsTest, HoldExactlyTheFramesOfTheirList) {
  const auto generated = generatedSheets();
  for (const auto& [name, expected] : expectedSheets()) {
    if (!ownerPresent(expected)) continue;
    const auto it = generated.find(name);
    ASSERT_NE(it, generated.end()) << name << ".plist was not generated";
    std::set<std::string> actual;
    for (const FrameEntry& f : it->second.frames) actual.insert(f.name);
    for (const std::string& frame : expected.frames) {
      EXPECT_TRUE(actual.count(frame)) << frame << " missing from " << name;
    }
    for (const std::string& frame : actual) {
      EXPECT_TRUE(expected.frames.count(frame)) << frame << " does not belong in " << name;
    }
  }
}

TEST(GeneratedSheetsTest, NameEachFrameInOneSheetOnly) {
  // Unloading a sheet drops its names from the cache whichever sheet loaded them last.
  std::map<std::string, std::vector<std::string>> sheetsOf;
  for (const auto& [name, file] : generatedSheets()) {
    for (const FrameEntry& f : file.frames) sheetsOf[f.name].push_back(name);
  }
  for (const auto& [frame, sheets] : sheetsOf) {
    EXPECT_EQ(sheets.size(), 1u) << frame << " is in " << sheets.size() << " sheets";
  }
}

TEST(GeneratedSheetsTest, AgreeWithTheirTextures) {
  for (const auto& [name, file] : generatedSheets()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(file.textureFileName, name + ".png");
    const auto size = pngSize(kRes / file.textureFileName);
    ASSERT_TRUE(size.has_value()) << "unreadable texture";
    EXPECT_EQ(size->width, file.textureWidth);
    EXPECT_EQ(size->height, file.textureHeight);
    EXPECT_LE(size->width, 2048);
    EXPECT_LE(size->height, 2048);
    for (const FrameEntry& f : file.frames) {
      SCOPED_TRACE(f.name);
      const PixelRect& t = f.sourceColorRect;
      EXPECT_GE(f.frame.x, 0);
      EXPECT_GE(f.frame.y, 0);
      EXPECT_LE(f.frame.x + f.frame.width, size->width);
      EXPECT_LE(f.frame.y + f.frame.height, size->height);
      EXPECT_EQ(f.frame.width, t.width);
      EXPECT_EQ(f.frame.height, t.height);
      EXPECT_GE(t.x, 0);
      EXPECT_GE(t.y, 0);
      EXPECT_LE(t.x + t.width, f.sourceWidth);
      EXPECT_LE(t.y + t.height, f.sourceHeight);
      EXPECT_EQ(2 * f.offsetX, 2 * t.x + t.width - f.sourceWidth);
      EXPECT_EQ(2 * f.offsetY, f.sourceHeight - 2 * t.y - t.height);
    }
  }
}

// Frames whose names map to the same key must have one source size: animation frames (their
// collisions and positions use whichever frame is showing) and the faces of one button.
struct SizeGroup {
  const char* pattern;
  const char* key;
};

const SizeGroup kSizeGroups[] = {
    {R"(^bomb_\d+\.png$)", "bomb"},
    {R"(^(normal|laugh|strenous|angery|blink)_0_\d+\.png$)", "miner"},
    {R"(^(kangaroo|pig|seal|cat)(_dimon|_car)?_\d+_\d+\.png$)", "$1$2"},
    {R"(^(car0_chain|car0_lamp|car1_light|car2_eye|car3_plier|car4_magic_matrix)_\d+\.png$)", "$1"},
    {R"(^(car4_magic_light|car5_body|car5_blue_shine)_\d+\.png$)", "$1"},
    {R"(^(car\d)_hook_(normal|hold)\.png$)", "$1 claw"},
    {R"(^btn_(help|team_info|rate|more)_(nor|dow)\.png$)", "menu row"},
    {R"(^btn_music_(on|off)\.png$)", "menu row"},
    {R"(^btn_(single|double|battle)_mode_(nor|dow)\.png$)", "mode buttons"},
    {R"(^btn_(restart|home|next)_(nor|down|dis)\.png$)", "level-end buttons"},
    {R"(^bijou_(dis|nor)_(\d+)\.png$)", "bijou $2"},
    {R"(^(map_btn)_(front|next)_(nor|down)\.png$)", "map arrows"},
    {R"(^(btn_back|btn_store|btn_free_gold|btn_pause|btn_tab|btn_panel)_(normal|nor|dow|down)\.png$)",
     "$1"},
    {R"(^(btn_level|btn_store_item|btn_prop_\w+|prop_count_bg)_(nor|dow|dis)\.png$)", "$1"},
    {R"(^(btn_reset_help)_(nor|dow)(_en)?\.png$)", "$1$3"},
    {R"(^frame_(top|below|left|right)_(nor|dow)\.png$)", "frame $1"},
    {R"(^btn_(nor|dow)\.png$)", "main button"},
};

TEST(GeneratedSheetsTest, KeepOneSizePerAnimationAndPerButton) {
  std::vector<std::pair<std::regex, std::string>> groups;
  for (const SizeGroup& g : kSizeGroups) groups.emplace_back(std::regex(g.pattern), g.key);
  for (const auto& [name, file] : generatedSheets()) {
    std::map<std::string, std::pair<int, int>> sizeOf;
    std::map<std::string, std::string> firstOf;
    for (const FrameEntry& f : file.frames) {
      for (const auto& [re, key] : groups) {
        if (!std::regex_match(f.name, re)) continue;
        const std::string group = std::regex_replace(f.name, re, key);
        const auto size = std::make_pair(f.sourceWidth, f.sourceHeight);
        const auto [it, fresh] = sizeOf.emplace(group, size);
        if (fresh) firstOf[group] = f.name;
        EXPECT_EQ(it->second, size) << f.name << " and " << firstOf[group] << " differ in size";
      }
    }
  }
}

TEST(GeneratedSheetsTest, FitTheScreenLayouts) {
  const auto sheets = generatedSheets();
  for (const std::string& line : dataLines("frame_limits.txt")) {
    std::istringstream in(line);
    std::string frame;
    int minW = 0, minH = 0, maxW = 0, maxH = 0;
    in >> frame >> minW >> minH >> maxW >> maxH;
    const FrameEntry* f = findFrame(sheets, frame);
    ASSERT_NE(f, nullptr) << frame << " missing";
    EXPECT_GE(f->sourceWidth, minW) << frame;
    EXPECT_GE(f->sourceHeight, minH) << frame;
    EXPECT_LE(f->sourceWidth, maxW) << frame;
    EXPECT_LE(f->sourceHeight, maxH) << frame;
  }
}

TEST(GeneratedSheetsTest, KeepModeCardsOnScreenAboveTheButtons) {
  // The card's top ends at 291.7 + B/3 + 1.5 C, which must stay inside the 640-point window.
  const auto sheets = generatedSheets();
  const FrameEntry* button = findFrame(sheets, "btn_single_mode_nor.png");
  const FrameEntry* card = findFrame(sheets, "mode_bg.png");
  ASSERT_TRUE(button != nullptr && card != nullptr);
  EXPECT_LE(button->sourceHeight / 3.0 + 1.5 * card->sourceHeight, 348);
}

// Pixels of one frame's stored picture, row by row.
std::vector<unsigned char> framePixels(cairo_surface_t* texture, const FrameEntry& f) {
  const int stride = cairo_image_surface_get_stride(texture);
  const unsigned char* data = cairo_image_surface_get_data(texture);
  std::vector<unsigned char> pixels;
  for (int y = f.frame.y; y < f.frame.y + f.frame.height; ++y) {
    const unsigned char* row = data + static_cast<long>(y) * stride + f.frame.x * 4;
    pixels.insert(pixels.end(), row, row + f.frame.width * 4);
  }
  return pixels;
}

TEST(GeneratedSheetsTest, DrawLocalisedPicturesDifferentlyPerLanguage) {
  // Both variants come out identical (and blank) when a font cannot be loaded. The reset button's
  // faces carry no text: the game writes its caption in every language of its texts.
  const std::set<std::string> bareFaces = {"btn_reset_help_nor_en.png",
                                           "btn_reset_help_dow_en.png"};
  for (const auto& [name, file] : generatedSheets()) {
    std::map<std::string, const FrameEntry*> byName;
    for (const FrameEntry& f : file.frames) byName[f.name] = &f;
    SurfaceHandle texture(
        cairo_image_surface_create_from_png((kRes / file.textureFileName).c_str()));
    ASSERT_TRUE(ok(texture.get())) << name;
    for (const auto& [frame, english] : byName) {
      const std::size_t suffix = frame.rfind("_en.png");
      if (suffix == std::string::npos || suffix + 7 != frame.size()) continue;
      if (bareFaces.contains(frame)) continue;
      const auto chinese = byName.find(frame.substr(0, suffix) + ".png");
      ASSERT_NE(chinese, byName.end()) << frame << " has no Chinese variant in " << name;
      EXPECT_NE(framePixels(texture.get(), *english), framePixels(texture.get(), *chinese->second))
          << frame << " looks the same in both languages";
    }
  }
}

TEST(PlainImagesTest, ExistWithTheirSizes) {
  for (const std::string& line : dataLines("expected_images.txt")) {
    std::istringstream in(line);
    std::string file;
    int minW = 0, minH = 0, maxW = 0, maxH = 0;
    in >> file >> minW >> minH >> maxW >> maxH;
    const auto size = pngSize(kRes / file);
    ASSERT_TRUE(size.has_value()) << file << " missing or unreadable";
    EXPECT_GE(size->width, minW) << file;
    EXPECT_GE(size->height, minH) << file;
    EXPECT_LE(size->width, maxW) << file;
    EXPECT_LE(size->height, maxH) << file;
  }
}

// Mean absolute channel difference between two pixel columns of an image surface.
double columnDifference(cairo_surface_t* s, int a, int b) {
  const int stride = cairo_image_surface_get_stride(s);
  const int height = cairo_image_surface_get_height(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  double sum = 0;
  for (int y = 0; y < height; ++y) {
    for (int c = 0; c < 4; ++c) {
      sum += std::abs(data[y * stride + a * 4 + c] - data[y * stride + b * 4 + c]);
    }
  }
  return sum / (height * 4);
}

TEST(PlainImagesTest, LevelPageTilesWithoutASeam) {
  // Pages stand side by side, so the last column must run on into the first like any other
  // pair of neighbouring columns.
  SurfaceHandle page(cairo_image_surface_create_from_png((kRes / "level_map_bg.png").c_str()));
  ASSERT_TRUE(ok(page.get()));
  const int last = cairo_image_surface_get_width(page.get()) - 1;
  const double inside =
      columnDifference(page.get(), 0, 1) + columnDifference(page.get(), last - 1, last);
  EXPECT_LE(columnDifference(page.get(), last, 0), inside + 2.0);
}

TEST(PlainImagesTest, StartUpLogoPairShareOneSize) {
  const auto dim = pngSize(kRes / "kestrun1.png");
  const auto lit = pngSize(kRes / "kestrun.png");
  ASSERT_TRUE(dim.has_value() && lit.has_value());
  EXPECT_EQ(dim->width, lit->width);
  EXPECT_EQ(dim->height, lit->height);
}

}  // namespace
}  // namespace assetgen

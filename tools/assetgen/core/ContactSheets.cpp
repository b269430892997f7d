// Review pictures for people, not for the game: for every sheet written into res/, one PNG in
// <build>/contact-sheets/ showing each frame at its source size on a checkerboard, outlined by
// its full picture rectangle (the hit box, for items) and labelled with its name.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/CairoHandles.h"
#include "core/FramesFileReader.h"
#include "core/StepRegistry.h"
#include "core/Style.h"

namespace assetgen {
namespace {

constexpr int kRowWidth = 1400;
constexpr int kGap = 12;
constexpr int kLabelHeight = 16;
constexpr double kLabelSize = 11;

// Points into the frames vector of the FramesFile given to layout, so that file must outlive the
// cells and its vector must not grow meanwhile. x and y are the top left of the source rectangle;
// the label goes below it.
struct Cell {
  const FrameEntry* frame;
  int x;
  int y;
};

void checkerboard(cairo_t* cr, int width, int height) {
  cairo_set_source_rgb(cr, 0.36, 0.36, 0.40);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.44, 0.44, 0.48);
  for (int y = 0; y < height; y += 16) {
    // Odd rows start one square in, which staggers the pattern: y = 16 starts at x = 16, y = 32 at
    // 0 again. The squares gather in one path for the single fill below.
    for (int x = (y / 16) % 2 * 16; x < width; x += 32) cairo_rectangle(cr, x, y, 16, 16);
  }
  cairo_fill(cr);
}

// Shelf layout: frames left to right, wrapping at kRowWidth. Returns the total height.
int layout(const FramesFile& file, std::vector<Cell>& cells) {
  int x = kGap, y = kGap, rowHeight = 0;
  for (const FrameEntry& f : file.frames) {
    // Estimates the text width without measuring it. The 8 extra characters leave room for the
    // size drawLabel appends, such as " 128x128"; a 10-letter name gives 18 * 11 * 0.62, cut to
    // 122.
    const int labelWidth = static_cast<int>((f.name.size() + 8) * kLabelSize * 0.62);
    const int w = std::max(f.sourceWidth, labelWidth);
    // The second test keeps a frame wider than the row from wrapping when it already stands at the
    // row start, which would only add an empty row.
    if (x + w > kRowWidth && x > kGap) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    cells.push_back({&f, x, y});
    x += w + kGap;
    rowHeight = std::max(rowHeight, f.sourceHeight + kLabelHeight);
  }
  // Without frames this is still 24, the two gaps, so the sheet surface never gets a zero height.
  return y + rowHeight + kGap;
}

// A missing font only costs the label; the picture is still drawn and the sheet still counts as
// written.
void drawLabel(cairo_t* cr, const Cell& cell) {
  const FrameEntry& f = *cell.frame;
  cairo_font_face_t* face = fontFace(latinFont());
  if (face == nullptr) return;
  cairo_save(cr);
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, kLabelSize);
  cairo_set_source_rgb(cr, 1, 1, 0.85);
  cairo_move_to(cr, cell.x, cell.y + f.sourceHeight + kLabelHeight - 4);
  const std::string label =
      f.name + " " + std::to_string(f.sourceWidth) + "x" + std::to_string(f.sourceHeight);
  cairo_show_text(cr, label.c_str());
  cairo_restore(cr);
}

void drawCell(cairo_t* cr, cairo_surface_t* texture, const Cell& cell) {
  const FrameEntry& f = *cell.frame;
  cairo_save(cr);
  const double dx = cell.x + f.sourceColorRect.x;
  const double dy = cell.y + f.sourceColorRect.y;
  // Shifts the texture so that its pixel (frame.x, frame.y) lands on (dx, dy); the rectangle then
  // keeps neighbouring frames out. With frame.x = 100 and dx = 30 the texture starts at -70.
  cairo_set_source_surface(cr, texture, dx - f.frame.x, dy - f.frame.y);
  cairo_rectangle(cr, dx, dy, f.frame.width, f.frame.height);
  cairo_fill(cr);
  // Half-pixel coordinates make the 1 px line cover whole pixels instead of blurring over two.
  cairo_rectangle(cr, cell.x + 0.5, cell.y + 0.5, f.sourceWidth - 1, f.sourceHeight - 1);
  cairo_set_source_rgba(cr, 1, 0.3, 0.6, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
  drawLabel(cr, cell);
}

// True also covers a plist that was skipped; false stops the whole step in writeContactSheets.
bool writeContactSheet(const std::filesystem::path& plist, const std::filesystem::path& outDir) {
  const std::optional<FramesFile> file = readFramesFile(plist);
  // Text tables are plists too; only frames files get a contact sheet (the tests vet those).
  if (!file) return true;
  const std::filesystem::path texturePath = plist.parent_path() / file->textureFileName;
  SurfaceHandle texture(cairo_image_surface_create_from_png(texturePath.c_str()));
  if (!ok(texture.get())) {
    std::fprintf(stderr, "assetgen: cannot read back %s\n", texturePath.c_str());
    return false;
  }
  std::vector<Cell> cells;
  const int height = layout(*file, cells);
  SurfaceHandle sheet = makeImageSurface(kRowWidth, height);
  if (!ok(sheet.get())) return false;
  {
    // The block ends the context's life before the surface is written to PNG.
    ContextHandle cr = makeContext(sheet.get());
    checkerboard(cr.get(), kRowWidth, height);
    for (const Cell& cell : cells) drawCell(cr.get(), texture.get(), cell);
  }
  const std::filesystem::path out = outDir / (plist.stem().string() + ".png");
  return cairo_surface_write_to_png(sheet.get(), out.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Loose pictures (backgrounds, ropes, atlases, font pages) at half size on one review sheet.
bool writeLoosePictures(const std::vector<std::filesystem::path>& pictures,
                        const std::filesystem::path& outDir) {
  constexpr double kScale = 0.5;
  std::vector<SurfaceHandle> surfaces;
  FramesFile layoutInput;
  for (const auto& path : pictures) {
    SurfaceHandle picture(cairo_image_surface_create_from_png(path.c_str()));
    if (!ok(picture.get())) return false;
    // The cast rounds down, so the added pixel keeps the cell from being smaller than the scaled
    // picture: 701 px wide becomes 350 + 1 = 351.
    const int w = static_cast<int>(cairo_image_surface_get_width(picture.get()) * kScale) + 1;
    const int h = static_cast<int>(cairo_image_surface_get_height(picture.get()) * kScale) + 1;
    // Each picture poses as an untrimmed frame so that layout and drawLabel can be reused; the
    // label therefore shows the halved size.
    layoutInput.frames.push_back(
        {path.filename().string(), {0, 0, w, h}, 0, 0, {0, 0, w, h}, w, h});
    surfaces.push_back(std::move(picture));
  }
  std::vector<Cell> cells;
  const int height = layout(layoutInput, cells);
  SurfaceHandle sheet = makeImageSurface(kRowWidth, height);
  if (!ok(sheet.get())) return false;
  {
    ContextHandle cr = makeContext(sheet.get());
    checkerboard(cr.get(), kRowWidth, height);
    // layout adds one cell per frame in the same order, so i picks the matching surface.
    for (std::size_t i = 0; i < cells.size(); ++i) {
      cairo_save(cr.get());
      // Translate comes before scale because cell positions are in sheet pixels; the other way
      // round they would be halved too.
      cairo_translate(cr.get(), cells[i].x, cells[i].y);
      cairo_scale(cr.get(), kScale, kScale);
      cairo_set_source_surface(cr.get(), surfaces[i].get(), 0, 0);
      cairo_paint(cr.get());
      cairo_restore(cr.get());
      drawLabel(cr.get(), cells[i]);
    }
  }
  const std::filesystem::path out = outDir / "loose_pictures.png";
  return cairo_surface_write_to_png(sheet.get(), out.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool writeContactSheets(const std::filesystem::path& resDir) {
  const std::filesystem::path outDir = resDir.parent_path() / "contact-sheets";
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (ec) return false;
  std::vector<std::filesystem::path> plists;
  std::vector<std::filesystem::path> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(resDir)) {
    if (entry.path().extension() == ".plist") plists.push_back(entry.path());
    if (entry.path().extension() == ".png") pictures.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes the order of work and the loose sheet's
  // arrangement repeatable.
  std::sort(plists.begin(), plists.end());
  std::sort(pictures.begin(), pictures.end());
  std::vector<std::filesystem::path> loose;
  for (const auto& picture : pictures) {
    // A picture sharing its stem with a plist counts as that sheet's texture: items.png is not
    // loose when items.plist exists.
    auto sameStem = [&](const std::filesystem::path& p) { return p.stem() == picture.stem(); };
    if (std::none_of(plists.begin(), plists.end(), sameStem)) loose.push_back(picture);
  }
  for (const auto& plist : plists) {
    if (!writeContactSheet(plist, outDir)) return false;
  }
  return writeLoosePictures(loose, outDir);
}

// Named to sort after every generation step, so it sees all their sheets.
const bool registered = registerStep({"~contact_sheets", writeContactSheets});

}  // namespace
}  // namespace assetgen

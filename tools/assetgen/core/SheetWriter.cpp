// Draws, trims and packs the frames of one sheet, then writes its texture and frames file.
#include <cstdio>
#include <set>

#include "core/CairoHandles.h"
#include "core/FramesFile.h"
#include "core/RectPacker.h"
#include "core/SafeName.h"
#include "core/SheetSpec.h"
#include "core/TextFile.h"
#include "core/Trim.h"

namespace assetgen {
namespace {

constexpr int kPadding = 2;
constexpr int kMaxTextureSide = 2048;

// A frame between drawing and packing. The surface keeps its full source size, and trimmed is a
// rectangle in that surface's coordinates.
struct DrawnFrame {
  SurfaceHandle surface;
  PixelRect trimmed;
};

// Runs before anything is drawn or written, so a rejected sheet leaves existing output alone. A
// bad sheet name and an empty frame list get no message here; writeSheet prints a general one for
// any rejection.
bool checkFrames(const SheetSpec& sheet) {
  if (!isSafeName(sheet.name)) return false;
  std::set<std::string> seen;
  for (const FrameSpec& frame : sheet.frames) {
    if (!isSafeName(frame.name)) {
      std::fprintf(stderr, "assetgen: %s: frame name %s is not a plain file name\n",
                   sheet.name.c_str(), frame.name.c_str());
      return false;
    }
    if (frame.width <= 0 || frame.height <= 0 || !frame.draw) {
      std::fprintf(stderr, "assetgen: %s: frame %s has no size or no drawing\n", sheet.name.c_str(),
                   frame.name.c_str());
      return false;
    }
    // insert reports false in second when the name is already present. The game looks frames up by
    // name, so two equal names could not be told apart.
    if (!seen.insert(frame.name).second) {
      std::fprintf(stderr, "assetgen: %s: frame %s appears twice\n", sheet.name.c_str(),
                   frame.name.c_str());
      return false;
    }
  }
  return !sheet.frames.empty();
}

bool drawFrame(const FrameSpec& frame, DrawnFrame& out) {
  out.surface = makeImageSurface(frame.width, frame.height);
  if (!ok(out.surface.get())) return false;
  {
    // The context is confined to this block so that it is gone before visibleBounds reads the
    // pixels.
    ContextHandle cr = makeContext(out.surface.get());
    frame.draw(cr.get());
    // A Cairo context keeps its first error and ignores later drawing, so one check after the
    // callback covers the calls it made on cr.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return false;
  }
  out.trimmed = visibleBounds(out.surface.get());
  return true;
}

void blit(cairo_t* cr, const DrawnFrame& frame, int x, int y) {
  const PixelRect& t = frame.trimmed;
  cairo_save(cr);
  // SOURCE replaces the texture's pixels, alpha included, instead of blending with them.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  // Shifts the whole source so that its trimmed corner lands on (x, y). With t.x = 10 and x = 2
  // the source starts at -8, which puts its column 10 on column 2; the rectangle below keeps the
  // rest out.
  cairo_set_source_surface(cr, frame.surface.get(), x - t.x, y - t.y);
  cairo_rectangle(cr, x, y, t.width, t.height);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

bool writeSheet(const std::filesystem::path& outDir, const SheetSpec& sheet) {
  if (!checkFrames(sheet)) {
    std::fprintf(stderr, "assetgen: sheet %s is not valid\n", sheet.name.c_str());
    return false;
  }
  // The drawn frames, sizes, packed positions and entries all share the index of sheet.frames. The
  // surfaces stay in memory together, because the texture's size is known only after the last
  // frame has been trimmed.
  std::vector<DrawnFrame> drawn(sheet.frames.size());
  std::vector<PackSize> sizes;
  for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
    if (!drawFrame(sheet.frames[i], drawn[i])) {
      std::fprintf(stderr, "assetgen: %s: cannot draw %s\n", sheet.name.c_str(),
                   sheet.frames[i].name.c_str());
      return false;
    }
    // A fully transparent frame still takes room: at 64 x 64 it keeps its centre pixel, which the
    // margin rule in visibleBounds widens to 2 x 2.
    sizes.push_back({drawn[i].trimmed.width, drawn[i].trimmed.height});
  }
  const std::optional<PackResult> packed = packRects(sizes, kPadding, kMaxTextureSide);
  if (!packed) {
    std::fprintf(stderr, "assetgen: %s does not fit a %dx%d texture\n", sheet.name.c_str(),
                 kMaxTextureSide, kMaxTextureSide);
    return false;
  }
  SurfaceHandle texture = makeImageSurface(packed->textureWidth, packed->textureHeight);
  if (!ok(texture.get())) return false;
  std::vector<PackedFrame> entries;
  {
    ContextHandle cr = makeContext(texture.get());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const PackPoint at = packed->positions[i];
      blit(cr.get(), drawn[i], at.x, at.y);
      // The entry joins the place in the texture with the trimmed rectangle and the full source
      // size, so the frames file can describe where the trimmed part sat in the original picture.
      entries.push_back({sheet.frames[i].name, at.x, at.y, drawn[i].trimmed, sheet.frames[i].width,
                         sheet.frames[i].height});
    }
  }
  const std::string textureName = sheet.name + ".png";
  const std::filesystem::path texturePath = outDir / textureName;
  // The texture goes first, and a failure returns before the frames file that names it is written.
  // The folder must already exist; main creates it before the steps run.
  if (cairo_surface_write_to_png(texture.get(), texturePath.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", texturePath.c_str());
    return false;
  }
  return writeTextFile(
      outDir / (sheet.name + ".plist"),
      framesFileText(entries, textureName, packed->textureWidth, packed->textureHeight));
}

}  // namespace assetgen

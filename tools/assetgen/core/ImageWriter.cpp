// Loose picture output.
#include "core/ImageWriter.h"

#include <cstdio>

#include "core/CairoHandles.h"
#include "core/SafeName.h"

namespace assetgen {

// The checks come before any drawing: a refused name is never joined to outDir, and an empty draw
// function, which would throw when called, is never invoked.
bool writeImage(const std::filesystem::path& outDir, const ImageSpec& image) {
  if (!isSafeName(image.fileName) || image.width <= 0 || image.height <= 0 || !image.draw) {
    std::fprintf(stderr, "assetgen: image %s has a bad name, no size or no drawing\n",
                 image.fileName.c_str());
    return false;
  }
  SurfaceHandle surface = makeImageSurface(image.width, image.height);
  if (!ok(surface.get())) return false;
  {
    // The inner block ends the context before the surface is written out.
    ContextHandle cr = makeContext(surface.get());
    image.draw(cr.get());
  }
  const std::filesystem::path path = outDir / image.fileName;
  if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace assetgen

// PNG output goes through cairo, which wants premultiplied native-endian ARGB.
#include "media/fonts/RgbaImage.h"

#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace assetgen::media {
namespace {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

}  // namespace

// Overwrites the target's pixels, alpha included, without blending. Copying goes row by row
// because the two pictures may differ in width.
void blit(const RgbaImage& source, RgbaImage& target, int x, int y) {
  for (int row = 0; row < source.height; ++row) {
    std::memcpy(target.at(x, y + row), source.at(0, row),
                static_cast<std::size_t>(source.width) * 4);
  }
}

bool writePng(const RgbaImage& image, const std::filesystem::path& file) {
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height));
  // Cairo asks for a flush before its pixels are touched directly and for a dirty mark afterwards,
  // before it reads them again.
  cairo_surface_flush(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < image.height; ++y) {
    // The stride is in bytes and chosen by cairo, so the row address is worked out before the cast
    // to 32-bit pixels.
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.at(x, y);
      const std::uint32_t a = p[3];
      // Adding 127 makes the integer division round to nearest: 200 at alpha 128 gives (25600 +
      // 127) / 255 = 100. No channel can end up above its alpha.
      const auto premultiply = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      row[x] = a << 24 | premultiply(p[0]) << 16 | premultiply(p[1]) << 8 | premultiply(p[2]);
    }
  }
  cairo_surface_mark_dirty(surface.get());
  if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return false;
  }
  return true;
}

}  // namespace assetgen::media

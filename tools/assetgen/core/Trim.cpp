// Trimming of transparent frame margins.
#include "core/Trim.h"

#include <algorithm>
#include <cstdint>

namespace assetgen {
namespace {

// Grows [start, start+length) by one pixel when the leftover margins differ in parity, so the
// rectangle's centre sits a whole number of pixels from the centre of [0, full).
void evenOutMargins(int full, int& start, int& length) {
  if ((full - length) % 2 == 0) return;
  if (start + length < full) {
    ++length;
  } else {
    --start;
    ++length;
  }
}

}  // namespace

PixelRect visibleBounds(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int minX = width, minY = height, maxX = -1, maxY = -1;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<long>(y) * stride);
    for (int x = 0; x < width; ++x) {
      if ((row[x] >> 24) == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  PixelRect rect;
  if (maxX < 0) {
    rect = {width / 2, height / 2, 1, 1};
  } else {
    rect = {minX, minY, maxX - minX + 1, maxY - minY + 1};
  }
  evenOutMargins(width, rect.x, rect.width);
  evenOutMargins(height, rect.y, rect.height);
  return rect;
}

}  // namespace assetgen

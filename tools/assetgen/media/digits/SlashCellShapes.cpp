// Anti-aliased discs from the distance to the centre, one pixel of soft edge.
#include "media/digits/SlashCellShapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen::media {
namespace {

// Fills a square mask with one disc; a grooveWidth of zero leaves it solid.
CoverageMask disc(int diameter, float grooveRadius, float grooveWidth) {
  CoverageMask mask;
  mask.width = diameter;
  mask.height = diameter;
  mask.coverage.resize(static_cast<std::size_t>(diameter) * diameter);
  const float radius = diameter / 2.0f;
  for (int y = 0; y < diameter; ++y) {
    for (int x = 0; x < diameter; ++x) {
      // Measured from the pixel's centre, hence the half, which keeps the disc symmetric for odd
      // and even diameters.
      const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
      // With radius 10, a distance of 9.4 gives 0.6, and anything up to 9 is fully covered.
      float value = std::clamp(radius - distance, 0.0f, 1.0f);
      if (grooveWidth > 0.0f) {
        // Negative inside the groove, which clamps to zero coverage; full coverage returns one
        // pixel beyond the groove's edge.
        const float fromGroove = std::abs(distance - grooveRadius) - grooveWidth / 2.0f;
        value *= std::clamp(fromGroove, 0.0f, 1.0f);
      }
      mask.coverage[static_cast<std::size_t>(y) * diameter + x] = value;
    }
  }
  return mask;
}

}  // namespace

CoverageMask coinShape(int digitHeight) {
  const int diameter = std::max(8, digitHeight * 9 / 10);
  CoverageMask mask = disc(diameter, diameter * 0.34f, std::max(1.0f, diameter / 14.0f));
  // For digits 40 high the diameter is 36 and top is 38, which leaves 2 pixels above and 2 below
  // the coin.
  mask.top = (digitHeight + diameter) / 2;
  return mask;
}

CoverageMask decimalPointShape(int pixelSize) {
  const int diameter = std::max(4, pixelSize / 4);
  CoverageMask mask = disc(diameter, 0.0f, 0.0f);
  mask.left = pixelSize / 6;
  // A top equal to the diameter puts the lowest row right on the baseline.
  mask.top = diameter;
  return mask;
}

}  // namespace assetgen::media

// Places rectangles into the smallest texture that holds them all.
#pragma once

#include <optional>
#include <vector>

namespace assetgen {

struct PackSize {
  int width = 0;
  int height = 0;
};

struct PackPoint {
  int x = 0;
  int y = 0;
};

struct PackResult {
  int textureWidth = 0;
  int textureHeight = 0;
  std::vector<PackPoint> positions;  // top left of each input rectangle, in input order
};

// Packs the rectangles with `padding` pixels between any two of them and from the texture
// edges, trying power-of-two sides up to maxSide in order of area. Empty when nothing fits.
std::optional<PackResult> packRects(const std::vector<PackSize>& sizes, int padding, int maxSide);

}  // namespace assetgen

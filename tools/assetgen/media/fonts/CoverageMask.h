// A glyph's shape as coverage values, placed relative to the pen on the baseline.
#pragma once

#include <vector>

namespace assetgen::media {

struct CoverageMask {
  int width = 0;
  int height = 0;
  int left = 0;                 // pixels from the pen to the mask's left edge
  int top = 0;                  // pixels from the baseline up to the mask's top edge
  std::vector<float> coverage;  // 0..1, rows top to bottom

  float at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
    return coverage[static_cast<std::size_t>(y) * width + x];
  }
};

}  // namespace assetgen::media

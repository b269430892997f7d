// Rectangle packing on top of stb_rect_pack; the texture side search lives here.
#define STB_RECT_PACK_IMPLEMENTATION
#include "core/RectPacker.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace assetgen {
namespace {

std::vector<PackSize> candidateTextures(int maxSide) {
  std::vector<PackSize> candidates;
  for (int w = 16; w <= maxSide; w *= 2) {
    for (int h = 16; h <= maxSide; h *= 2) {
      candidates.push_back({w, h});
    }
  }
  // Smallest area first; at equal area the squarer one, then the wider one.
  std::sort(candidates.begin(), candidates.end(), [](const PackSize& a, const PackSize& b) {
    const long areaA = static_cast<long>(a.width) * a.height;
    const long areaB = static_cast<long>(b.width) * b.height;
    if (areaA != areaB) return areaA < areaB;
    const int skewA = std::abs(a.width - a.height);
    const int skewB = std::abs(b.width - b.height);
    return skewA != skewB ? skewA < skewB : a.width > b.width;
  });
  return candidates;
}

std::optional<std::vector<PackPoint>> tryPack(const std::vector<PackSize>& sizes, int padding,
                                              PackSize texture) {
  // Each rectangle claims its padding on the right and below; the texture gives up the same
  // strip on its left and top, so every picture ends up `padding` from everything else.
  const int usableW = texture.width - padding;
  const int usableH = texture.height - padding;
  std::vector<stbrp_rect> rects(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    rects[i].id = static_cast<int>(i);
    rects[i].w = sizes[i].width + padding;
    rects[i].h = sizes[i].height + padding;
  }
  std::vector<stbrp_node> nodes(static_cast<std::size_t>(usableW));
  stbrp_context context;
  stbrp_init_target(&context, usableW, usableH, nodes.data(), usableW);
  if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 1) {
    return std::nullopt;
  }
  std::vector<PackPoint> positions(sizes.size());
  for (const stbrp_rect& r : rects) {
    positions[static_cast<std::size_t>(r.id)] = {r.x + padding, r.y + padding};
  }
  return positions;
}

}  // namespace

std::optional<PackResult> packRects(const std::vector<PackSize>& sizes, int padding, int maxSide) {
  long area = 0;
  for (const PackSize& s : sizes) {
    area += static_cast<long>(s.width + padding) * (s.height + padding);
  }
  for (const PackSize& texture : candidateTextures(maxSide)) {
    if (static_cast<long>(texture.width) * texture.height < area) continue;
    if (auto positions = tryPack(sizes, padding, texture)) {
      return PackResult{texture.width, texture.height, std::move(*positions)};
    }
  }
  return std::nullopt;
}

}  // namespace assetgen

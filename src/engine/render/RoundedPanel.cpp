// Coverage of each pixel is its distance to the rounded outline, clamped to one pixel of
// feathering, which is all the anti-aliasing a flat panel needs.
#include "engine/render/RoundedPanel.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/Texture.h"

namespace ov {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// Signed distance from a point to the outline of the rounded rectangle (negative inside).
float outlineDistance(float x, float y, float width, float height, float radius) {
  const float qx = std::abs(x - width / 2) - (width / 2 - radius);
  const float qy = std::abs(y - height / 2) - (height / 2 - radius);
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
         radius;
}

std::uint8_t scaled(std::uint8_t alpha, float coverage) {
  return static_cast<std::uint8_t>(std::lround(alpha * std::clamp(coverage, 0.0f, 1.0f)));
}

}  // namespace

Sprite* RoundedPanel::create(const Size& size, const RoundedPanelStyle& style) {
  const int width = std::max(1, static_cast<int>(std::ceil(size.width)));
  const int height = std::max(1, static_cast<int>(std::ceil(size.height)));
  const float radius = std::clamp(style.cornerRadius, 0.0f, std::min(width, height) / 2.0f);
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float distance = outlineDistance(x + 0.5f, y + 0.5f, static_cast<float>(width),
                                             static_cast<float>(height), radius);
      const float shape = 0.5f - distance;
      const float inBorder = distance + style.borderWidth + 0.5f;
      const Color4B& colour =
          style.borderWidth > 0.0f && inBorder > 0.0f ? style.border : style.fill;
      pixels[y * surface->pitch / 4 + x] =
          SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, scaled(colour.a, shape));
    }
  }
  Texture* texture = Texture::createWithSurface(surface.get());
  return texture ? Sprite::createWithTexture(texture) : nullptr;
}

}  // namespace ov

// Pictures read back for pixel checks: a PNG file as 32-bit ARGB8888 pixels, and the colour or
// brightness at a point given the way the game places things (origin lower left, y up).
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "engine/base/Vec2.h"

namespace ovtest {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The picture in the file as ARGB8888 pixels, or null when it cannot be read.
inline SurfacePtr loadPixels(const std::string& file) {
  SurfacePtr loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
  if (!loaded) return SurfacePtr(nullptr, &SDL_FreeSurface);
  return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                    &SDL_FreeSurface);
}

// The colour at a world point of an ARGB8888 picture (origin lower left, y up).
inline SDL_Color pixelAt(const SDL_Surface* surface, ov::Vec2 world) {
  const int x = static_cast<int>(world.x);
  const int y = surface->h - 1 - static_cast<int>(world.y);
  const Uint32 value = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
  return {static_cast<Uint8>(value >> 16), static_cast<Uint8>(value >> 8),
          static_cast<Uint8>(value), 255};
}

// The brightness (sum of the three channels) at a world point of an ARGB8888 picture.
inline int brightnessAt(const SDL_Surface* surface, ov::Vec2 world) {
  const SDL_Color color = pixelAt(surface, world);
  return color.r + color.g + color.b;
}

// The share of the points of a 16-pixel grid whose colour differs between two ARGB8888 pictures
// of one size: how much of the screen changed from one shot to another.
inline double differingShare(const SDL_Surface& a, const SDL_Surface& b) {
  const auto at = [](const SDL_Surface& surface, int x, int y) {
    return static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x];
  };
  int differing = 0, points = 0;
  for (int y = 0; y < a.h; y += 16) {
    for (int x = 0; x < a.w; x += 16, ++points) differing += at(a, x, y) != at(b, x, y);
  }
  return points ? static_cast<double>(differing) / points : 0.0;
}

}  // namespace ovtest

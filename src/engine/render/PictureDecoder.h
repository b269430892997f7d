// Turns the bytes of a picture file into pixels with bounded work and memory: the whole file is
// checked first (PictureCheck), then decoded by a reader that never reads past the bytes, never
// allocates beyond the declared size, and stops at the first damage instead of retrying.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/PictureCheck.h"

struct SDL_Surface;

namespace ov {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The pixels of a PNG or JPEG file's bytes; null with the reason in problem when the file is
// damaged, beyond the limits, or cannot be decoded.
SurfacePtr decodePicture(std::string_view bytes, const PictureLimits& limits, std::string& problem);

}  // namespace ov

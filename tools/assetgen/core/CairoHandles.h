// Owning handles for Cairo objects, so a failed step never leaks a surface or a context.
#pragma once

#include <cairo.h>

#include <memory>

namespace assetgen {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

using SurfaceHandle = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextHandle = std::unique_ptr<cairo_t, ContextDeleter>;

// A cleared ARGB32 image surface of the given size. Check ok() before drawing: Cairo returns an
// error surface (never null) when the size is unusable.
inline SurfaceHandle makeImageSurface(int width, int height) {
  return SurfaceHandle(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

inline bool ok(cairo_surface_t* surface) {
  return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
}

inline ContextHandle makeContext(cairo_surface_t* surface) {
  return ContextHandle(cairo_create(surface));
}

}  // namespace assetgen

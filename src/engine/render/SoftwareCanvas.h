// The pixels SDL's software renderer draws into, drawn into straight where SDL's own path is
// slow: pictures turned or mirrored (SDL rasterises those as generic triangles, texel by texel
// through a slow blend), light added by thousands of small copies (sparks), and a whole frame
// kept and put back (a still backdrop). Everything else still goes through SDL; the renderer
// flushes SDL's queue before each drawing here so the order of the frame holds.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SoftwareBlend.h"

namespace ov {

// A picture's pixels in the canvas's byte order (see SoftwareCanvas::pictureFormat), not
// premultiplied, row after row without gaps.
struct PixelPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// How a picture lies on the canvas: the output pixel position of a point at picture place
// (s, t), s and t from 0 to 1 along two edges, is origin + s * edgeS + t * edgeT; its texel is
// texelOrigin + s * texelS + t * texelT (in the picture's pixels, which may run in any
// direction: sheets store some frames turned).
struct MappedQuad {
  float origin[2], edgeS[2], edgeT[2];
  float texelOrigin[2], texelS[2], texelT[2];
};

class SoftwareCanvas {
 public:
  // Draws into the surface from now on; false, and nothing drawn, when its pixels are not 32
  // bits with the colour in the low three bytes. The surface must outlive the attachment.
  bool attach(SDL_Surface* surface);
  void detach() { surface_ = nullptr; }
  bool attached() const { return surface_ != nullptr; }
  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }

  // The SDL pixel format pictures for this canvas are read in (its byte order, with alpha).
  Uint32 pictureFormat() const { return pictureFormat_; }
  // A colour and opacity in the canvas's byte order.
  software::PackedTint pack(SDL_Color tint) const;

  // Limits what follows to a rectangle of output pixels; null lifts the limit.
  void setClip(const SDL_Rect* clip);

  // The picture at its own size with its top-left pixel at (x, y), its light added.
  void addPicture(const PixelPicture& picture, int x, int y, SDL_Color tint);
  // The picture mapped onto the quad, each output pixel whose centre lies inside taking the
  // texel under that centre (the nearest one, as SDL's triangles do).
  void drawMapped(const PixelPicture& picture, const MappedQuad& quad, SDL_Color tint,
                  BlendMode blend);

  // The whole canvas copied out, and put back as it was.
  void keep(std::vector<std::uint32_t>& pixels) const;
  void putBack(const std::vector<std::uint32_t>& pixels);

 private:
  SDL_Surface* surface_ = nullptr;
  Uint32 pictureFormat_ = SDL_PIXELFORMAT_ARGB8888;
  bool redInLowByte_ = false;
  SDL_Rect clip_{};
  std::vector<std::uint32_t> gathered_;  // one row's texels of a mapped picture
};

}  // namespace ov

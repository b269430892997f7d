// The floor a frame of the engine stands on: the cheapest picture of a recorded frame that a
// hand-written loop can put on the screen, with no engine and no SDL drawing call in between.
// Everything that can be worked out before the frame is: each piece (a sprite, a glyph, a
// spark, a fill) is drawn once, alone, by SDL into a picture of its own on the output's pixel
// grid (so it comes pre-turned, pre-scaled, pre-tinted and pre-clipped) and premultiplied; a
// still backdrop (what the frame froze, the dim over it included) is baked into one picture of
// the whole output. A frame is then only the composition into the output's pixels: the baked
// backdrop or an opaque piece copied row by row, translucent pieces laid over with
// premultiplied alpha and light added with saturation (both four pixels at a time with SSE2),
// then the present.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "QuadRecorder.h"

namespace bench {

class FloorFrame {
 public:
  // Prepares the pictures for the recorded geometry on the device (a software one drawing into
  // its window's surface), design points mapping one to one onto its pixels.
  FloorFrame(const QuadRecorder& recorded, SDL_Renderer* device);

  // Composes the frame into the window's surface and presents it.
  void draw(SDL_Renderer* device) const;

  // How many pictures a frame composes, and how many pieces are baked into the backdrop.
  int pictures() const { return static_cast<int>(pictures_.size()); }
  int bakedPieces() const { return bakedPieces_; }

 private:
  enum class Lay { Copy, Over, Add };
  struct Picture {
    Lay lay = Lay::Over;
    SDL_Rect where{};                   // output pixels
    std::vector<std::uint32_t> pixels;  // premultiplied, where.w x where.h
  };

  // The piece drawn alone into the scratch target, and what of it came out.
  bool render(const RecordedGeometry& piece, SDL_Renderer* device, SDL_Texture* scratch,
              Picture& picture) const;

  int width_ = 0, height_ = 0;
  std::uint32_t clear_ = 0;  // used when nothing opaque covers the output
  bool covered_ = false;
  std::vector<std::uint32_t> backdrop_;  // the whole output, or empty
  std::vector<Picture> pictures_;
  int bakedPieces_ = 0;
};

}  // namespace bench

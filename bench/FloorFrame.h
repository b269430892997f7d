// The floor a frame of the engine stands on: the cheapest way to draw the picture of a recorded
// frame, by a plain loop of SDL calls with no engine in between. Four corners of an
// axis-aligned rectangle in one colour, in whatever order and split along either diagonal, are
// a rectangle copy (or a fill without a texture); anything else is geometry. Every picture
// copied at another size than its own is resampled to that size before the frame, opaque
// pictures are copied without blending, and the clear is left out when the first copy is an
// opaque one over the whole output. Everything that can be worked out before the frame is.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "QuadRecorder.h"
#include "engine/render/ResampleCache.h"

namespace bench {

class FloorFrame {
 public:
  // Prepares the calls for the recorded geometry on the device, design points mapping one to
  // one onto its pixels.
  FloorFrame(const QuadRecorder& recorded, SDL_Renderer* device);

  // Clears, draws every call and presents.
  void draw(SDL_Renderer* device) const;

  // How many of the calls copy or fill a rectangle, and how many send geometry.
  int rectangleCalls() const;
  int geometryCalls() const;

 private:
  enum class Kind { Fill, Copy, Geometry };
  struct Call {
    Kind kind = Kind::Geometry;
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Color color{};
    SDL_Rect source{};
    SDL_FRect target{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::optional<SDL_Rect> clip;
  };

  static std::optional<Call> asRectangle(const RecordedGeometry& piece, SDL_Texture* texture,
                                         int outputHeight);

  // Copies at their own size, opaque ones unblended.
  void cheapen(Call& call, const ov::Texture& picture, const RecordedGeometry& piece);

  ov::ResampleCache resampled_;
  bool clears_ = true;
  SDL_Color clear_{};
  std::vector<Call> calls_;
};

}  // namespace bench

// How much of the field the drawn fog hides, from the fog picture's own pixels: its opacity
// carried through each bank's place, scale and drift at this frame, the banks laid over each
// other as the renderer blends them. What a player cannot make out under it, no bot sees.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace ov {
class SpriteFrame;
}
class GameFogLayer;

class FogVeil {
 public:
  // A veil this thick (0 clear to 1 solid) over a picture leaves it unrecognisable.
  static constexpr float kHides = 0.85f;

  // The veil of the fog banks' frame ("fog.png"); empty when the frame or the pixels of its
  // sheet cannot be had (a missing frame or a damaged file is logged once by name).
  static std::optional<FogVeil> load();
  // The veil of any frame, read from its sheet's pixels.
  static std::optional<FogVeil> ofFrame(const ov::SpriteFrame& frame);

  // The fog of one frame: where each bank of the layer lies now.
  class Frame {
   public:
    // The share of the light from beneath that the fog holds back at a window point.
    float opacityAt(ov::Vec2 window) const;
    // The mean of opacityAt over a window rectangle, sampled evenly.
    float coverOf(const ov::Rect& window) const;
    bool empty() const { return banks_.empty(); }

   private:
    friend class FogVeil;
    struct Bank {
      ov::AffineTransform toPicture;  // window points to the bank's picture points
      ov::Rect reach;                 // the window box the bank's picture covers
      float opacity = 1.0f;
    };
    const FogVeil* veil_ = nullptr;
    std::vector<Bank> banks_;
  };
  // The banks of a layer as they are drawn now: none when the layer is hidden.
  Frame frameOf(const GameFogLayer& fog) const;

  // The picture's opacity (0 to 1) at a point of the untrimmed picture, origin lower left.
  float pictureOpacity(ov::Vec2 point) const;

 private:
  ov::Size size_;
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> alpha_;  // the untrimmed picture's opacity, top row first
};

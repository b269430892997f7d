// The ad picture check is the engine's bounded decoder with each place's own size limit: a
// picture whose pixels do not decode (damaged compressed data, a cut image, a palette missing)
// is refused here, not when a button first draws it.
#include "ops/AdPictureCheck.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "engine/render/PictureDecoder.h"

namespace {

// The button ad stands at (0.9 W, 0.15 H) of the 1136 x 640 design: this much room around its
// centre keeps it clear of the menu's buttons. The interstitial has the window.
constexpr AdPlaceSize kButtonRoom{200, 160};
constexpr AdPlaceSize kInterstitialRoom{1136, 640};
constexpr int kDensities = 2;

}  // namespace

AdPlaceSize adPlaceSize(AdPlace place) {
  return place == AdPlace::Button ? kButtonRoom : kInterstitialRoom;
}

int largestAdPictureWidth(AdPlace place) {
  return static_cast<int>(adPlaceSize(place).width) * kDensities;
}

int largestAdPictureHeight(AdPlace place) {
  return static_cast<int>(adPlaceSize(place).height) * kDensities;
}

bool isAcceptableAdPicture(std::string_view bytes, AdPlace place, std::string& problem) {
  const int width = largestAdPictureWidth(place);
  const int height = largestAdPictureHeight(place);
  const ov::PictureLimits limits{std::max(width, height), std::uint64_t(width) * height};
  const ov::SurfacePtr pixels = ov::decodePicture(bytes, limits, problem);
  if (!pixels) return false;
  if (pixels->w > width || pixels->h > height) {
    problem = "it is " + std::to_string(pixels->w) + "x" + std::to_string(pixels->h) +
              " pixels, larger than its place takes (" + std::to_string(width) + "x" +
              std::to_string(height) + ")";
    return false;
  }
  return true;
}

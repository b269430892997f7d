// The ad picture check is the engine's whole-file check with the ads' own size limit.
#include "ops/AdPictureCheck.h"

#include <cstdint>

#include "engine/render/PictureCheck.h"

bool isAcceptableAdPicture(std::string_view bytes, std::string& problem) {
  const ov::PictureLimits limits{kMaxAdPictureSide,
                                 std::uint64_t{kMaxAdPictureSide} * kMaxAdPictureSide};
  return ov::checkPicture(bytes, limits, problem).has_value();
}

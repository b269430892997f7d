// The frames file (.plist) the game's sprite-frame cache reads: one entry per frame giving where
// its trimmed picture sits in the texture and how it maps back onto the untrimmed source.
#pragma once

#include <string>
#include <vector>

#include "core/Trim.h"

namespace assetgen {

struct PackedFrame {
  std::string name;
  int textureX = 0;  // top left of the stored picture in the texture, y down
  int textureY = 0;
  PixelRect trimmed;  // visible part within the source picture, y down
  int sourceWidth = 0;
  int sourceHeight = 0;
};

// Text of the frames file naming textureFileName as its texture of the given size.
std::string framesFileText(const std::vector<PackedFrame>& frames,
                           const std::string& textureFileName, int textureWidth, int textureHeight);

}  // namespace assetgen

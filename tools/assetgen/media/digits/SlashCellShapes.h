// The drawn shapes that stand in the "/" cell of the exchange strips.
#pragma once

#include "media/fonts/CoverageMask.h"

namespace assetgen::media {

// A coin as tall as `digitHeight` scaled down a little, centred on the digits, with an inner
// groove so the outline colour draws its rim.
CoverageMask coinShape(int digitHeight);

// A round point sitting on the baseline.
CoverageMask decimalPointShape(int pixelSize);

}  // namespace assetgen::media

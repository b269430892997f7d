// Plays a score through the band into one loop of stereo audio.
#pragma once

#include "media/music/Score.h"
#include "media/synth/SampleBuffer.h"

namespace assetgen::media {

// Exactly one loop long. Notes that ring past the end are folded onto the start, so the last
// sample flows into the first. The beat is rounded to a multiple of 288 frames, which makes the
// loop a whole number of MP3 frames (1152) and leaves the encoder nothing to pad.
StereoBuffer renderScore(const Score& score);

}  // namespace assetgen::media

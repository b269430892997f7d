// The miner: one character drawn from a pose, so every animation frame shows the same man.
#pragma once

#include <cairo.h>

namespace assetgen::game {

constexpr int kMinerWidth = 64;
constexpr int kMinerHeight = 72;

enum class MinerEyes { Open, Closed, Happy, Squeezed, Angry };
enum class MinerMouth { Smile, Laugh, Grit, Frown };

struct MinerPose {
  double lift = 0;                        // body raised above the boots, in pixels
  double stretch = 1;                     // vertical squash (< 1) or stretch (> 1) about the boots
  double lean = 0;                        // radians; positive leans back to the right
  double leftHandX = 14, leftHandY = 52;  // hand positions in frame pixels
  double rightHandX = 50, rightHandY = 52;
  MinerEyes eyes = MinerEyes::Open;
  MinerMouth mouth = MinerMouth::Smile;
  double lookDown = 0;  // 0 … 1, pupils lowered towards the hook
  double flush = 0;     // 0 … 1, face reddening
  double sweat = 0;     // 0 … 1, a drop sliding down the temple
  double steam = 0;     // 0 … 1, puffs of temper from under the hat
};

void drawMiner(cairo_t* cr, const MinerPose& pose);

}  // namespace assetgen::game

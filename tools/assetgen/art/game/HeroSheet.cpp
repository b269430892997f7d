// hero: the miner's five animations. The game plays "normal" and "strenous" forwards then
// backwards, so those run from one extreme to the other instead of looping round; "blink" frame 0
// is his still picture between animations.
#include <cmath>

#include "art/game/FrameTable.h"
#include "art/game/GameSheets.h"
#include "art/game/Miner.h"

namespace assetgen::game {
namespace {

double progress(int i, int n) {
  return n > 1 ? double(i) / (n - 1) : 0.0;
}

// Working the winch: the right hand turns the crank through half a circle, eyes on the hook.
MinerPose cranking(int i, int n) {
  const double a = M_PI * progress(i, n);
  MinerPose pose;
  pose.rightHandX = 50 + 6 * std::cos(a);
  pose.rightHandY = 50 - 6 * std::sin(a);
  pose.leftHandX = 15;
  pose.leftHandY = 50 + std::sin(a);
  pose.lift = std::sin(a) * 1.0;
  pose.lookDown = 1;
  return pose;
}

// A belly laugh: stretched tall with arms up, then squashed down.
MinerPose laughing(int i, int) {
  MinerPose pose;
  pose.eyes = MinerEyes::Happy;
  pose.mouth = MinerMouth::Laugh;
  const bool up = i % 2 == 0;
  pose.stretch = up ? 1.03 : 0.94;
  pose.leftHandX = up ? 7 : 11;
  pose.leftHandY = up ? 34 : 44;
  pose.rightHandX = up ? 57 : 53;
  pose.rightHandY = up ? 34 : 44;
  return pose;
}

// Straining at a heavy load: leaning back, teeth gritted, redder each frame, the arms shaking.
MinerPose straining(int i, int n) {
  const double t = progress(i, n);
  const double shake = (i % 2 ? 1.5 : -1.5);
  MinerPose pose;
  pose.eyes = MinerEyes::Squeezed;
  pose.mouth = MinerMouth::Grit;
  pose.lean = 0.05 + 0.05 * t;
  pose.stretch = 0.97;
  pose.flush = 0.3 + 0.6 * t;
  pose.sweat = t;
  pose.leftHandX = 16 + shake;
  pose.leftHandY = 54 + shake * 0.5;
  pose.rightHandX = 47 + shake;
  pose.rightHandY = 54 - shake * 0.5;
  return pose;
}

// A tantrum: red face, brows down, steam from under the hat, fists pumping, a stamp.
MinerPose fuming(int i, int n) {
  const double beat = std::sin(2 * M_PI * i / n);
  MinerPose pose;
  pose.eyes = MinerEyes::Angry;
  pose.mouth = MinerMouth::Frown;
  pose.flush = 0.8;
  pose.steam = 0.6 + 0.4 * std::abs(beat);
  pose.lift = std::max(0.0, beat) * 1.2;
  pose.stretch = beat < 0 ? 0.96 : 1.0;
  pose.leftHandX = 12;
  pose.leftHandY = 40 + 5 * beat;
  pose.rightHandX = 52;
  pose.rightHandY = 40 - 5 * beat;
  return pose;
}

MinerPose blinking(int i, int) {
  MinerPose pose;
  if (i == 1) pose.eyes = MinerEyes::Closed;
  return pose;
}

// The frames are centred on the miner's place; their clear top margin sets him that far lower,
// his boots inside his vehicle, so that in two-player modes he stays under the top bar.
constexpr int kSinkIntoVehicle = 12;

void addMinerAnimation(SheetSpec& sheet, const char* name, int count, MinerPose (*pose)(int, int)) {
  addAnimation(sheet.frames, std::string(name) + "_0_", count, kMinerWidth,
               kMinerHeight + 2 * kSinkIntoVehicle, [pose](cairo_t* cr, int i, int n) {
                 cairo_translate(cr, 0, 2 * kSinkIntoVehicle);
                 drawMiner(cr, pose(i, n));
               });
}

}  // namespace

SheetSpec heroSheet() {
  SheetSpec sheet{"hero", {}};
  addMinerAnimation(sheet, "normal", 6, &cranking);
  addMinerAnimation(sheet, "laugh", 2, &laughing);
  addMinerAnimation(sheet, "strenous", 6, &straining);
  addMinerAnimation(sheet, "angery", 5, &fuming);
  addMinerAnimation(sheet, "blink", 2, &blinking);
  return sheet;
}

}  // namespace assetgen::game

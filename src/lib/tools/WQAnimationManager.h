// Frame animations built from numbered pictures ("car0_chain_0.png", "car0_chain_1.png", ...).
// Animations of sheet frames are kept in the engine's animation cache under their name, so every
// later request for the same name gets the same animation.
#pragma once

#include "engine/base/InstanceSlot.h"

namespace ov {
class Animation;
}

class WQAnimationManager {
 public:
  // The one manager, created on first use.
  static WQAnimationManager* getInstance() {
    return ov::InstanceSlot<WQAnimationManager>::get([] { return new WQAnimationManager(); });
  }
  // Deletes the manager; cached animations stay in the engine's cache.
  static void releaseInstance() { ov::InstanceSlot<WQAnimationManager>::reset(); }

  // The animation cached under `name`, or a new one of the sprite frames name_0.png ...
  // name_(count-1).png played once with `delay` seconds per frame, cached under `name`. Frames
  // missing from the sprite-frame cache are left out (and logged once by name).
  ov::Animation* getAnimationByName(const char* name, int count, float delay);
  // A new, uncached animation of the whole image files stem_0.png ... stem_(count-1).png, which
  // leaves the last frame showing when it ends. Missing images are left out.
  ov::Animation* getAnimationByNameFromPic(const char* stem, int count, float delay);
  // getAnimationByName of the first frame's name cut at its last '_' ("car0_chain_0.png" gives
  // "car0_chain"); a name without '_' is used whole.
  ov::Animation* getAnimationByFirstFrameName(const char* firstFrame, int count, float delay);

 private:
  WQAnimationManager() = default;
};

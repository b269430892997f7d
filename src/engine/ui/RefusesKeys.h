// A screen or panel that refuses some keys for a while (a panel that comes up while the player
// may still be pressing the keys of the screen before it). The menu keys ask the front, the
// top-most modal panel or else the scene, before a key acts.
#pragma once

#include "engine/input/KeyCode.h"

namespace ov {

class RefusesKeys {
 public:
  // Whether the key of the device is to be ignored now.
  virtual bool refusesKey(KeyCode key, int device) const = 0;

 protected:
  ~RefusesKeys() = default;
};

}  // namespace ov

// The panel that drops over the play field at every level start; the play field fills it, runs
// its show and starts the level when the show has ended.
#pragma once

#include "engine/scene/Node.h"

namespace ov {
class FiniteTimeAction;
}

class WQGameStartPanel : public ov::Node {
 public:
  // A new, autoreleased action that plays the panel's show from start to end when run on it.
  virtual ov::FiniteTimeAction* getAction() = 0;
  // Fills the panel with the values of the current level.
  virtual void setArgs() = 0;
};

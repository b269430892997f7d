// The panel that drops over the play field at every level start; the play field fills it, runs
// its show and starts the level when the show has ended. While it shows, it takes every touch,
// so nothing of the level (a prop, the pause button) is used before the level has begun.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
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

  // Claims and swallows every touch while on stage and shown.
  void onEnter() override;
  void onExit() override;

 private:
  ov::RefPtr<ov::EventListenerTouchOneByOne> touchListener;
};

// What the button-ad manager needs of a button it keeps up to date: a node it can hold and ask
// to rebuild. The manager knows its buttons only through this, so the button may use the manager.
#pragma once

#include "engine/scene/Node.h"

class WQBtnAdButton : public ov::Node {
 public:
  // Rebuilds the button from the manager's current ad.
  virtual void updateBtnNode() = 0;
};

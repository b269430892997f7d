// A full-window node: content size = design size, positioned by its lower-left corner, scaled
// and rotated about its centre (anchor (0.5, 0.5), ignored for positioning).
#pragma once

#include "engine/scene/Node.h"

namespace ov {

class Layer : public Node {
 public:
  static Layer* create();
  Layer();
  bool init() override;
};

}  // namespace ov

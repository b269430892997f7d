// The root of what the director shows: a node the size of the design resolution.
#pragma once

#include "engine/scene/Node.h"

namespace ov {

class Scene : public Node {
 public:
  static Scene* create();
  Scene();
  // Sets the content size to the design size.
  bool init() override;
};

}  // namespace ov

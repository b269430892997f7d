// From the opacity the node has when it starts to the given one.
#pragma once

#include <cstdint>

#include "engine/action/ActionInterval.h"

namespace ov {

class Node;

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, std::uint8_t opacity);
  bool init(float duration, std::uint8_t opacity);
  FadeTo* clone() const override;
  FadeTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  std::uint8_t fromOpacity_ = 255;
  std::uint8_t toOpacity_ = 255;
};

}  // namespace ov

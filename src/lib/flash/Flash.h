// The star decoration of menus, panels and buttons: one star picture that, once given its type,
// twinkles or spins forever by itself. Callers create it, set its type and size, place it and
// add it to the picture it decorates.
#pragma once

#include "engine/scene/Node.h"

namespace ov {
class Sprite;
}

enum STAR_TYPE {
  STAR0_BLINK = 0,
  STAR0_SPIN = 1,
  STAR1_BLINK = 2,
  STAR1_SPIN = 3,
  STAR2_BLINK = 4,
  STAR2_SPIN = 5,
};

class Flash : public ov::Node {
 public:
  // A flash showing "star_0.png" at its origin, still; autoreleased.
  static Flash* create();
  bool init() override;

  // Shows the type's star and starts its endless motion; a value outside the types changes
  // nothing. Called once per flash: a second call would add a second motion beside the first.
  void setType(STAR_TYPE type);
  // The star's scale; 1 is the picture's own size.
  void setSize(float factor);

  ov::Sprite* getStar() const { return star_; }

 private:
  ov::Sprite* star_ = nullptr;  // a child, held by the flash
};

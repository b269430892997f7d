// The twinkling stars that decorate buttons, borders and cards, placed by tables of spots given
// as fractions of the decorated picture's size, so a new picture size keeps the stars on it.
#pragma once

#include <span>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "lib/flash/Flash.h"

namespace ov {
class Node;
}

struct StarFlashSpot {
  STAR_TYPE type;
  float size;   // 1 is the star picture's own size
  ov::Vec2 at;  // fraction of the decorated picture's width and height
};

class StarFlashes {
 public:
  StarFlashes() = delete;

  // Adds one started flash per spot to picture; nothing for a null picture.
  static void addTo(ov::Node* picture, std::span<const StarFlashSpot> spots);
  // As above, with the fractions taken of measure instead of the picture's own size (pictures
  // that share the stars of a first one).
  static void addTo(ov::Node* picture, std::span<const StarFlashSpot> spots, ov::Size measure);
};

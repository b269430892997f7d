// The four carved corner borders with their twinkling stars that frame the mode, map and level
// selection screens.
#pragma once

namespace ov {
class Node;
}

class ScreenBorders {
 public:
  // Above everything else the screens draw.
  static constexpr int kZOrder = 1;

  ScreenBorders() = delete;

  // Adds the four borders, each anchored at its own corner and placed at the window's corner.
  static void addTo(ov::Node* screen);
};

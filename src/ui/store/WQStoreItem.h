// The base of a tile in the store's grid: the grid offers it each touch that lands in the view
// and tells it how the touch ended, so a tile only has to know its own area and faces.
#pragma once

#include "engine/scene/Node.h"

namespace ov {
class Touch;
}

class WQStoreItem : public ov::Node {
 public:
  // Claims a touch that lands on the tile (and shows the pressed face); false to let the next
  // tile have it.
  virtual bool onTouchBeganHandler(ov::Touch* touch) = 0;
  // Ends the touch the tile claimed: back to the normal face, and opens the item when isTap.
  // Returns whether the tile had claimed it; a tile that had not does nothing.
  virtual bool onTouchEndHandler(bool isTap) = 0;
  // Brings the tile's marks in line with the game data.
  virtual void reset() = 0;
};
